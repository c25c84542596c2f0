#pragma once

#include <string>
#include <typeinfo>

namespace skerrow {

/// A C++ type's name as it is written in code, without our namespace.
std::string TypeName(const std::type_info& type);

} // namespace skerrow
