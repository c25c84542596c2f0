/*
 * Sets the local position, rotation and scale of scene objects and works out their world pose on
 * demand. World setters first convert their values through the object above, then store local
 * ones. A cached world pose goes out of date in two ways: MarkStale descends only to children with
 * listeners at or below them, while any other child finds, on reading, that its parent's Revision
 * is not the ParentRevision it kept.
 */
#include "engine/base/Memory.h"
#include "engine/scene/Component.h"

namespace skerrow {
namespace {

// Goes axis by axis, and a zero divisor keeps the fallback there: (6, 4, 5) by (2, 0, 1) with a
// fallback of (9, 9, 9) gives (3, 9, 5).
Vec3 DivideOr(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis)
        if (divisor[axis] != 0)
            fallback[axis] = dividend[axis] / divisor[axis];
    return fallback;
}

} // namespace

void SceneObject::SetLocalRotation(Quat rotation) {
    Turn = Normalized(rotation);
    Moved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    Scaling = scale;
    Moved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Above->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // RefreshPose puts the parent's rotation on the left, so its inverse must go on the left too.
    SetLocalRotation(Parent() ? Inverse(Above->Rotation()) * Normalized(rotation) : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3())
        SetRotation(Facing(direction, up));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = Parent() ? Above->ToLocal(worldPoint) : worldPoint;
    // Undoes the pose in reverse order: offset, rotation, then scale. An axis scaled to zero gives
    // 0.
    return DivideOr(glm::conjugate(Turn) * (inParent - Offset), Scaling, Vec3());
}

void SceneObject::RestoreWorldPose(Vec3 position, Quat rotation, Vec3 scale) {
    SetPose(position, rotation);
    const Vec3 previous = Scaling;
    // With a local scale of 1, WorldScale() yields what is inherited under the new rotation. If
    // that is 2 and the wanted scale is 6, the local scale becomes 3; where it is 0, the previous
    // local scale stays.
    SetLocalScale(Vec3(1));
    SetLocalScale(DivideOr(scale, WorldScale(), previous));
}

void SceneObject::MarkStale() {
    // Set before the hooks run, so that a component reading the pose in OnPoseChanged does not get
    // the old one.
    Stale = true;
    if (PoseListeners == 0)
        return;
    if (Listens(Hook::PoseChanged))
        for (Component* component : Carried)
            if (component->Live)
                component->OnPoseChanged();
    // A stale child has told those below it already, and nothing below it has been worked out since.
    for (SceneObject* child : ListeningBelow)
        if (!child->Stale)
            child->MarkStale();
}

void SceneObject::AddPoseListeners(int count) {
    for (SceneObject* object = this; object; object = object->Above) {
        // The count covers this object and all below it, so the list above changes only when it
        // leaves or reaches zero: 0 to 1 rebuilds it, 1 to 2 does not.
        const bool listened = object->PoseListeners != 0;
        object->PoseListeners += count;
        // The top of the scene never moves, and keeps no such list.
        if (listened != (object->PoseListeners != 0) && object->Above && !object->Above->IsStage)
            object->Above->RefreshListeningBelow();
    }
}

void SceneObject::RefreshListeningBelow() {
    ListeningBelow.clear();
    for (SceneObject* child : Below)
        if (child->PoseListeners != 0)
            ListeningBelow.push_back(child);
}

const SceneObject::Pose& SceneObject::PoseUnder(const SceneObject& parent) const {
    // Brings the parent up to date first, or its Revision could not be relied on.
    const Pose& above = parent.WorldPose();
    if (Stale || ParentRevision != above.Revision)
        RefreshPose(&above);
    return World;
}

void SceneObject::FetchPose() const {
    const auto* start = reinterpret_cast<const char*>(this);
    Memory::FetchLines(start, static_cast<std::size_t>(reinterpret_cast<const char*>(&Scaling + 1) - start));
}

void SceneObject::RefreshPose(const Pose* parent) const {
    World.Matrix = ComposeMatrix(Offset, Turn, Scaling);
    World.Rotation = Turn;
    World.Scale = Scaling;
    if (parent) {
        World.Matrix = parent->Matrix * World.Matrix;
        World.Rotation = parent->Rotation * Turn;
        // An even scale passes through any rotation unchanged, and must not drift as an object goes from pool to scene.
        const Vec3 inherited = parent->Scale;
        // Otherwise each axis is measured along the turned object: under a parent scaled (2, 1,
        // 1), an unscaled child turned a quarter about Forward gets (1, 2, 1).
        if (inherited.x == inherited.y && inherited.y == inherited.z)
            World.Scale = Scaling * inherited;
        else
            World.Scale = {Dot(World.Rotation * Axis::Right, World.Matrix[0]),
                           Dot(World.Rotation * Axis::Up, World.Matrix[1]),
                           Dot(World.Rotation * Axis::Forward, World.Matrix[2])};
        ParentRevision = parent->Revision;
    }
    // Tells the children that their cached poses are out of date.
    ++World.Revision;
    Stale = false;
}

} // namespace skerrow
