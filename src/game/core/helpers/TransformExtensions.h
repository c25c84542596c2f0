#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/Component.h"

// Searches and small changes in a tree of objects, beyond those that SceneObject has itself.
namespace skerrow {
inline namespace TransformExtensions {

/// To the origin of the parent or of the world, unturned and at scale 1.
void ResetTransform(SceneObject& object, bool isLocal);
/// The object and those below it, active or not, whose names contain the text in any case.
std::vector<Ref<SceneObject>> FindAny(const SceneObject& source, std::string_view name);
/// A child, or else a grandchild, with exactly this name or path.
Ref<SceneObject> TryGetChild(const SceneObject& source, std::string_view name);

} // namespace TransformExtensions

inline namespace BrinkoObjectExtensions {

/// On the object, else below it, else above it. Objects that are switched off are passed over.
template <class T>
Ref<T> TryGetComponentInChildOrParent(const SceneObject* object) {
    if (!object) {
        Log::Error("BrinkoObjectExtensions.TryGetComponent: Couldn't find component: {}", TypeName(typeid(T)));
        return nullptr;
    }
    T* below = object->GetInChildren<T>();
    return below ? below : object->GetInParents<T>();
}

// These three look into inactive objects too.
template <class T>
Ref<T> TryGetComponentInChildren(const SceneObject& object) {
    return object.GetInChildren<T>(Inactive::Include);
}
template <class T>
Ref<T> TryGetComponentInParent(const SceneObject& object) {
    return object.GetInParents<T>(Inactive::Include);
}
template <class T>
std::vector<Ref<T>> TryGetComponentsInChildren(const SceneObject& object) {
    return object.GetAllInChildren<T>(Inactive::Include);
}

/// False when the object carries no T.
template <class T>
bool DestroyComponent(SceneObject& object) {
    T* component = object.Get<T>();
    Destroy(component);
    return component != nullptr;
}

/// Copies the template as an active child, at the parent's origin and on its layer.
SceneObject& AddChild(SceneObject& parent, const SceneObject& original);

/// The same, giving the copy's T. Empty for a missing template.
template <class T>
Ref<T> TryAddChild(SceneObject& parent, const SceneObject* original) {
    return original ? AddChild(parent, *original).Get<T>() : nullptr;
}

int GetActiveChildCount(const SceneObject& parent);

/// Counts the inactive ones too.
template <class T>
int GetActiveChildCountOfType(const SceneObject& parent) {
    return static_cast<int>(
        std::ranges::count_if(parent.Children(), [](SceneObject* child) { return child->Get<T>(); }));
}

void SetChildrenActive(const SceneObject& parent, bool state);
void DestroyChildren(const SceneObject& parent);

} // namespace BrinkoObjectExtensions
} // namespace skerrow
