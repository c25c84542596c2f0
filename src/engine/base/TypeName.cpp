/*
 * Demangles a type's name through the C++ ABI and strips the namespace prefixes wherever they
 * occur, template arguments included.
 */
#include "engine/base/TypeName.h"

#include "engine/base/Text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace skerrow {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; on failure it gives null and the raw name
    // is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "skerrow::", ""), "(anonymous namespace)::", "");
}

} // namespace skerrow
