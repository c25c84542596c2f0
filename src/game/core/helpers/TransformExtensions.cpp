/*
 * Resets transforms, searches an object tree by name, and adds, counts, switches or destroys an
 * object's children. AddChild relies on the local reset to bring its copy to the parent's origin.
 */
#include "game/core/helpers/TransformExtensions.h"

#include "game/core/helpers/TextExtensions.h"

namespace skerrow {
inline namespace TransformExtensions {

void ResetTransform(SceneObject& object, bool isLocal) {
    if (isLocal) {
        object.SetLocalPosition({});
        object.SetLocalRotation({});
    } else {
        object.SetPose({}, {});
    }
    // The scale is local in both cases, so a scaled parent still affects the object's size in the
    // world.
    object.SetLocalScale(Vec3(1));
}

std::vector<Ref<SceneObject>> FindAny(const SceneObject& source, std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    source.Search(Inactive::Include, [&](SceneObject& object) {
        if (!name.empty() && ToLowerContains(object.Name, name))
            found.push_back(object);
        // Answering false keeps the search going, so that all matches are collected and not just
        // the first.
        return false;
    });
    return found;
}

Ref<SceneObject> TryGetChild(const SceneObject& source, std::string_view name) {
    if (SceneObject* child = source.FindChild(name))
        return child;
    // Grandchildren are tried only after every direct child has failed, so the nearer match wins.
    // Nothing deeper is tried by this loop.
    for (const SceneObject* child : source.Children())
        if (SceneObject* grandchild = child->FindChild(name))
            return grandchild;
    return nullptr;
}

} // namespace TransformExtensions

inline namespace BrinkoObjectExtensions {

SceneObject& AddChild(SceneObject& parent, const SceneObject& original) {
    SceneObject& child = SpawnCopy(original, parent.Position(), parent.Rotation(), &parent);
    ResetTransform(child, true);
    child.SetLayer(parent.Layer());
    // Switched on last, so that a copy of an inactive template already has its place and layer
    // when it becomes active.
    child.SetActive(true);
    return child;
}

int GetActiveChildCount(const SceneObject& parent) {
    return static_cast<int>(std::ranges::count_if(parent.Children(), &SceneObject::IsActiveInScene));
}

void DestroyChildren(const SceneObject& parent) {
    for (const Ref<SceneObject>& child : parent.ChildList())
        Destroy(child);
}

void SetChildrenActive(const SceneObject& parent, bool state) {
    for (SceneObject* child : parent.ChildList())
        if (child)
            child->SetActive(state);
}

} // namespace BrinkoObjectExtensions
} // namespace skerrow
