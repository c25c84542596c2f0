#pragma once

#include "engine/scene/TypeInfo.h"

namespace skerrow {

class SceneObject;

/// What a reference in content has to lead to.
struct WantedType {
    const std::type_info& Type;
    bool (*Accepts)(Object& candidate);
    /// The class of an asset that is written in place without a `type`; null for an interface.
    const TypeInfo* Default;
};

/// Where a value was written, which decides what the references in it mean. docs/content.md gives their forms.
class ReadScope {
public:
    /// For an asset, which can name other resources but no objects.
    ReadScope() = default;
    ReadScope(SceneObject& here, SceneObject& fileRoot) : Here(&here), FileRoot(&fileRoot) {}

    /// Null for an empty value.
    Object* Resolve(const DataNode& node, const WantedType& wanted) const;
    void ReadField(const TypeInfo& type, void* instance, const DataNode& name, const DataNode& value) const;
    void ReadRecord(const TypeInfo& type, void* record, const DataNode& node) const;
    std::vector<WiredCall> ReadWiring(const DataNode& node) const;
    /// Follows a reference that starts with '.' or '$'.
    SceneObject& FindObject(const DataNode& reference) const;

private:
    Object& Locate(const DataNode& node, const WantedType& wanted) const;
    WiredCall ReadCall(const DataNode& node) const;

    SceneObject* Here = nullptr;
    SceneObject* FileRoot = nullptr;
};

/// The class that content names, which must derive from the base and be one that can be made.
const TypeInfo& ReadClass(const DataNode& name, const TypeInfo& base);

/// Splits "left -> right".
std::pair<DataNode, DataNode> SplitAtArrow(const DataNode& node);

} // namespace skerrow
