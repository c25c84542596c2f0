/*
 * Copies a tree of objects in passes that are linked by Twin. CopyShape builds dormant
 * counterparts and points each original at its own, FillTwins copies the reflected fields once all
 * the twins exist, and ForgetTwins cuts the links. Spawn runs them in that order and only then
 * lets the copy enter the scene; AddCopy does the like for a single component.
 */
#include "engine/scene/Copier.h"

namespace skerrow {

SceneObject& Copier::CopyShape(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = SceneObject::CreateDormant(parent);
    original.Twin = &copy;
    copy.Name = original.Name;
    if (!original.Tag.empty())
        copy.Tag = original.Tag;
    copy.LayerIndex = original.LayerIndex;
    copy.Active = original.Active;
    copy.Offset = original.Offset;
    copy.Turn = original.Turn;
    copy.Scaling = original.Scaling;

    copy.Carried.reserve(original.Carried.size());
    for (const Component* component : original.Carried)
        component->Twin = &copy.AddDormant(component->RuntimeType());
    copy.Below.reserve(original.Below.size());
    for (const SceneObject* child : original.Below)
        CopyShape(*child, &copy);
    return copy;
}

void Copier::FillTwins(const SceneObject& original) {
    for (const Object* component : original.Carried)
        CopyFields(component->RuntimeType(), component->Twin, component);
    for (const SceneObject* child : original.Below)
        FillTwins(*child);
}

// A link left behind would make a later copy redirect its references to this older twin.
void Copier::ForgetTwins(const SceneObject& original) {
    original.Twin = nullptr;
    for (const Component* component : original.Carried)
        component->Twin = nullptr;
    for (const SceneObject* child : original.Below)
        ForgetTwins(*child);
}

void Copier::CopyObject(Object& to, const Object& from) {
    // Set while the fields are copied, so that a reference the original holds to itself can become
    // one to the copy.
    from.Twin = &to;
    CopyFields(from.RuntimeType(), &to, &from);
    from.Twin = nullptr;
}

void Copier::CopyFields(const TypeInfo& type, void* to, const void* from) {
    for (const FieldInfo& field : type.Fields)
        field.Value->Copy(field.Locate(to), field.Locate(const_cast<void*>(from)));
}

void Copier::CopyWiring(EventBase& to, const EventBase& from) {
    to.Wired = from.Wired;
    for (WiredCall& call : to.Wired) {
        call.Target = Redirect(call.Target);
        if (auto* object = std::get_if<Ref<Object>>(&call.Value))
            *object = Redirect(*object);
    }
}

Object& Copier::Spawn(const Object& original, SceneObject* parent, const detail::Placement* placement) {
    if (original.IsDestroyed())
        throw std::logic_error(fmt::format("{} is destroyed and cannot be copied", original.DebugName()));
    const auto* component = As<const Component>(&original);
    // A component is copied by way of the whole object that carries it, and the caller gets back
    // that component's own twin.
    const SceneObject& tree = component ? component->Self() : static_cast<const SceneObject&>(original);

    SceneObject& copy = CopyShape(tree, nullptr);
    FillTwins(tree);
    // Must be read before ForgetTwins clears it.
    Object& counterpart = *original.Twin;
    ForgetTwins(tree);

    if (placement) {
        copy.Offset = parent ? parent->ToLocal(placement->Position) : placement->Position;
        // The placement is in world space, so the parent's rotation is taken out: under a parent
        // turned by 90 degrees, a wanted 120 about the same axis leaves a Turn of 30. Scaling
        // stays as copied.
        copy.Turn = Inverse(parent ? parent->Rotation() : Quat()) * Normalized(placement->Rotation);
    }
    copy.Enter(parent);
    return counterpart;
}

Component& Copier::AddCopy(const Component& original, SceneObject& target) {
    Component& copy = target.AddDormant(original.RuntimeType());
    CopyObject(copy, original);
    // The fields are filled by now, so OnCreate sees the copied values. On an inactive target
    // Create does nothing, and RefreshLive then leaves the copy not live.
    copy.Create();
    copy.RefreshLive();
    return copy;
}

Object& detail::SpawnCopyOf(const Object& original, SceneObject* parent, const Placement* placement) {
    return Copier::Spawn(original, parent, placement);
}

Component& detail::CopyComponentTo(const Component& original, SceneObject& target) {
    return Copier::AddCopy(original, target);
}

} // namespace skerrow
