#pragma once

#include "engine/assets/ReadScope.h"
#include "engine/scene/Component.h"

#include <deque>
#include <unordered_map>

namespace skerrow {

/// Turns what is written for a template or scene into a tree of objects. The whole tree is shaped before any field is
/// read, so that a reference may point anywhere in it. Mistakes are logged, and the rest is still built.
class TemplateBuilder {
public:
    TemplateBuilder(const DataNode& description, std::string_view name);

    SceneObject& Root() const { return Tree; }
    void ReadFields();

    /// The scene's objects under one root; null when its file cannot be read, which is logged, or else put in
    /// `unreadable` when that is given.
    static SceneObject* BuildScene(std::string_view name, std::string* unreadable = nullptr);

private:
    struct PlannedField {
        DataNode Name;
        DataNode Value;
        ReadScope Scope;
    };

    struct PlannedComponent {
        /// Null once a variant has removed it.
        const TypeInfo* Type;
        /// What follows the class name in its key: "#2".
        std::string Suffix;
        /// The number of the description that introduced it.
        int Origin;
        std::vector<PlannedField> Fields;
        Component* Made = nullptr;
    };

    struct ExposedField {
        std::string Alias;
        PlannedComponent* Holder;
        DataNode Name;
    };

    struct PlannedObject {
        /// Its key among its parent's children, which may differ from its name.
        std::string Key;
        bool HasOwnLayer = false;
        /// A deque, since exposed fields point into it.
        std::deque<PlannedComponent> Components;
        std::vector<ExposedField> Exposed;
    };

    void Apply(SceneObject& object, const DataNode& description, SceneObject& fileRoot);
    void ApplyBase(SceneObject& object, const DataNode& path);
    void ApplyProperties(SceneObject& object, const DataNode& description);
    void ApplyComponent(SceneObject& object, const DataNode::Entry& entry, const ReadScope& scope, int origin);
    void ApplyChild(SceneObject& object, const DataNode::Entry& entry, SceneObject& fileRoot);
    void ApplyExposed(SceneObject& object, const DataNode::Entry& entry, const ReadScope& scope);
    void Expose(SceneObject& object, const DataNode::Entry& entry, const ReadScope& scope);
    ExposedField FindFieldToExpose(const std::string& alias, const DataNode& written, const ReadScope& scope);
    SceneObject* ChildWithKey(const SceneObject& parent, std::string_view key);
    void MakeComponents(SceneObject& object);

    SceneObject& Tree;
    std::unordered_map<const SceneObject*, PlannedObject> Plans;
    std::vector<std::string> OpenBases;
    int DescriptionsApplied = 0;
};

} // namespace skerrow
