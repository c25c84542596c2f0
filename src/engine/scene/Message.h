#pragma once

#include "engine/assets/DataNode.h"
#include "engine/scene/Ref.h"

#include <string>
#include <variant>

namespace skerrow {

class OperationInfo;

/// The one argument of an operation called by name. A DataNode is read as whatever the operation takes, and an
/// enumeration travels as its int.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Vec3, Ref<Object>, DataNode>;

/// An operation of one object, wired to an event by content.
struct WiredCall {
    Ref<Object> Target;
    const OperationInfo* Operation = nullptr;
    Argument Value;
};

} // namespace skerrow
