/*
 * Keeps a Fixture in the physics world while a collider is enabled, and tells the world when pose,
 * layer or parent changes. The shapes compute their world volume afresh from the fields and the
 * object's transform, so they need no fixture for it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Collider, Component, FIELDS(IsTrigger, Center, Friction, Glide));
REFLECT(SphereCollider, Collider, FIELDS(Radius));
REFLECT(CapsuleCollider, Collider, FIELDS(Radius, Height, Axis));
REFLECT(BoxCollider, Collider, FIELDS(Size));

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() {
    Presence = std::make_unique<Fixture>(*this);
    // Ignored outlives the fixture, so pairs set while the collider was disabled are carried over
    // here.
    Presence->IgnoresAny = !Ignored.empty();
    PhysicsWorld::Get().Add(*Presence);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*Presence);
    Presence.reset();
}

void Collider::OnPoseChanged() {
    if (Presence)
        PhysicsWorld::Get().MarkStale(*Presence);
}

// Queries search the fixtures layer by layer.
void Collider::OnLayerChanged() {
    if (Presence)
        PhysicsWorld::Get().MarkStale(*Presence);
}

void Collider::OnParentChanged() {
    if (Presence)
        PhysicsWorld::Get().MarkAdrift(*Presence);
}

Body* Collider::AttachedBody() const {
    // A disabled body is passed over, and the search goes on to the parents.
    for (const SceneObject* object = &Self(); object; object = object->Parent())
        if (Body* body = object->Get<Body>(); body && body->IsEnabled())
            return body;
    return nullptr;
}

void Collider::SetIgnoring(Collider& other, bool ignore) {
    // Drops dead references along with any earlier entry for this collider, so repeated calls
    // leave at most one.
    std::erase_if(Ignored, [&](const Ref<Collider>& known) { return !known || known.Get() == &other; });
    if (ignore)
        Ignored.emplace_back(other);
    if (Presence)
        Presence->IgnoresAny = !Ignored.empty();
}

bool Collider::IsIgnoring(const Collider& other) const {
    return std::ranges::find(Ignored, other.InstanceId(), &Ref<Collider>::Id) != Ignored.end();
}

Bounds Collider::WorldBounds() const {
    const Volume volume = WorldVolume();
    return Bounds::Around(volume.Center, volume.Extents() * 2.f);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return WorldVolume().ClosestPoint(point);
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Self().WorldScale());
    // A sphere cannot stretch, so the largest scale counts: a radius of 0.5 at (1, 3, 2) becomes
    // 1.5.
    return Volume::Sphere(Self().ToWorld(Center), std::abs(Radius) * std::max({scale.x, scale.y, scale.z}));
}

Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Self().WorldScale());
    const int along = ToInt(Axis);
    // The two axes across the capsule, wrapping round: for Z (2) they are 0 and 1.
    const float radius = std::abs(Radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 halfSegment(0);
    // Height includes the round caps: at scale 1, a height of 2 and radius of 0.5 leave a half
    // segment of 0.5. A height below twice the radius gives zero, which is a sphere.
    halfSegment[along] = std::max(Height * scale[along] / 2 - radius, 0.f);
    return {.Center = Self().ToWorld(Center), .HalfSegment = Self().Rotation() * halfSegment, .Radius = radius};
}

Volume BoxCollider::WorldVolume() const {
    // Halved because the volume takes half extents; abs keeps them positive under a mirrored
    // scale.
    return Volume::Box(Self().ToWorld(Center), Self().Rotation(), glm::abs(Size * Self().WorldScale()) / 2.f);
}

} // namespace skerrow
