/*
 * Takes a keg from free fall to floating, and grows its collider and sinks it in routines that
 * advance each frame. SetPhysicsActive frees the body, OnUpdate locks its height once it nears the
 * water, and disabling leaves it still and kinematic again.
 */
#include "game/weapons/MarauderBomb.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/pools/PoolObject.h"

namespace skerrow {
namespace {

constexpr float GrowSeconds = 1;
constexpr float FloatHeight = 0.1f;
constexpr float SinkSeconds = 1;
constexpr float SunkDepth = -0.15f;

} // namespace

REFLECT(MarauderBomb, Bomb);

void MarauderBomb::SetPhysicsActive(bool active) {
    if (!RigidbodyComponent)
        return;
    Body& body = *RigidbodyComponent;
    if (active) {
        body.IsKinematic = false;
        // Lifts the height lock that OnUpdate set during an earlier float; with it left on, the
        // body could not fall.
        body.Frozen = FrozenAxes::None();
    } else {
        body.Velocity = {};
        body.AngularVelocity = {};
        body.IsKinematic = true;
    }
}

void MarauderBomb::ActivateCollider() {
    if (Self().IsActive())
        StartRoutine(GrowCollider());
}

Routine MarauderBomb::GrowCollider() {
    if (!ProximityTrigger)
        ProximityTrigger = &Self().Add<SphereCollider>();
    ProximityTrigger->IsTrigger = false;
    ProximityTrigger->Radius = 0;
    ProximityTrigger->SetEnabled(true);
    // The collider is checked again after each wait, as it may be gone by then. At t = 0.5 the
    // radius is half of ExplosionRadius; the loop stops short of the full value, so that is set
    // after it.
    for (float t = 0; t < GrowSeconds && ProximityTrigger; t += Time::Delta()) {
        ProximityTrigger->Radius = ExplosionRadius * t / GrowSeconds;
        co_await NextFrame();
    }
    if (ProximityTrigger)
        ProximityTrigger->Radius = ExplosionRadius;
}

void MarauderBomb::OnUpdate() {
    // Afloat once it comes down to the water, drifting with the way it had.
    if (!RigidbodyComponent || RigidbodyComponent->IsKinematic || Self().Position().y > FloatHeight)
        return;
    Body& body = *RigidbodyComponent;
    body.Velocity.y = 0;
    body.Frozen.Y = true;
}

void MarauderBomb::OnDisable() {
    Bomb::OnDisable();
    SetPhysicsActive(false);
}

Routine MarauderBomb::Sink(float lifetime) {
    co_await Seconds(lifetime);
    // Kinematic first, so that OnUpdate returns early and the physics does not work against the
    // positions set below.
    if (RigidbodyComponent)
        RigidbodyComponent->IsKinematic = true;
    const Vec3 from = Self().Position();
    const Vec3 to{from.x, SunkDepth, from.z};
    for (float t = 0; t < SinkSeconds; t += Time::Delta()) {
        Self().SetPosition(Lerp(from, to, t / SinkSeconds));
        co_await NextFrame();
    }
    Stash(Self());
}

} // namespace skerrow
