/*
 * Finds the damageable that belongs to an object, recognises the player's colliders, and works out
 * points on a target's damage capsule and pushes against it.
 */
#include "game/core/helpers/DamageableExtensions.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"

namespace skerrow {

REFLECT(ExcludeDamageable, Component, FIELDS(OnHitSFX));

inline namespace BrinkoObjectExtensions {
namespace {

/// Well clear of any hull.
constexpr float FarAlongKeel = 10;

Vec3 CapsulePointTowards(const IDamageable* damageable, float alongKeel) {
    if (!damageable)
        return {};
    const SceneObject& hull = damageable->GetTransform();
    // The probe lies 10 units ahead of or behind the hull, by the sign of alongKeel, so the
    // closest point on the collider is its tip at that end.
    return damageable->GetDamageCollider()->ClosestPoint(hull.Position() + hull.Forward() * alongKeel);
}

} // namespace

Ref<IDamageable> GetDamageable(const SceneObject* object) {
    // Only the given object is checked for the exclusion, not its parents or children. A null
    // object stops here, before the search that would log an error for it.
    return object && !object->Get<ExcludeDamageable>() ? TryGetComponentInChildOrParent<IDamageable>(object) : nullptr;
}

bool ColliderIsPlayer(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    // The tag is read from the body's object, so colliders on its child objects count as well.
    return body && body->Self().Tag == "Player";
}

bool IsPlayersHull(const Collider& collider) {
    return !collider.IsTrigger && ColliderIsPlayer(collider);
}

Vec3 GetFrontCapsulePosition(const IDamageable* damageable) {
    return CapsulePointTowards(damageable, FarAlongKeel);
}
Vec3 GetBackCapsulePosition(const IDamageable* damageable) {
    return CapsulePointTowards(damageable, -FarAlongKeel);
}

Vec3 GetDamagePositionWithHalfRadius(const IDamageable& damageable, float heightPercent) {
    return damageable.GetDamageTargetPosition() + Axis::Up * (damageable.GetDamageCollider()->Radius * heightPercent);
}

void AddForce(IDamageable* target, Vec3 origin, float multiplier) {
    if (target)
        target->AddForce(DirectionToFlat(origin, target->GetTransform()) * multiplier, origin);
}

} // namespace BrinkoObjectExtensions
} // namespace skerrow
