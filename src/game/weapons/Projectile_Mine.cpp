/*
 * Runs a mine through two states, thrown and afloat. In the air its collider is a trigger and
 * contacts arrive in OnTriggerEnter; OnEndArc makes it solid, and from then on they arrive in
 * OnCollisionEnter. Both lead to GoOff, which strikes, reports and puts the mine away. OnDisable
 * makes the collider a trigger again for the next throw.
 */
#include "game/weapons/ProjectileSmartKinds.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"

namespace skerrow {

namespace {

constexpr float AfloatHeight = 0.05f;

} // namespace

REFLECT(Projectile_Mine, Projectile_Smart);

void Projectile_Mine::OnTriggerEnter(Collider& other) {
    if (IsLiveContact(other))
        GoOff(other);
}

void Projectile_Mine::OnCollisionEnter(const Collision& collision) {
    if (Fired)
        GoOff(collision.Other);
}

void Projectile_Mine::GoOff(Collider& other) {
    const Ref<IDamageable> target = GetDamageable(other);
    if (target && IsValidHitTarget(Self(), target.Get())) {
        DamageTarget(target.Get());
        Strike(*target);
        ThrowHitEvent(target.Get());
    } else if (other.Self().Layer() == LAYER_DESTRUCTABLE) {
        StrikeObstacle();
        ThrowHitEvent(nullptr);
    } else {
        // Anything that is neither a valid target nor destructable leaves the mine lying where it
        // is, still armed.
        return;
    }
    DoDestroy();
}

void Projectile_Mine::OnEndArc() {
    BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, 1, {.Position = WithY(Self().Position(), AfloatHeight)});
    PlaySplashSound();
    ReleaseInAirEffect();
    if (SphereColliderComp)
        SphereColliderComp->IsTrigger = false;
    if (const Ref<Body> body = RigidBodyComponent()) {
        body->UseGravity = false;
        body->IsKinematic = false;
        // X and Z stay free, so a floating mine can be pushed about but cannot sink, rise or tip.
        body->Frozen = {.Y = true, .Pitch = true, .Yaw = true, .Roll = true};
    }
}

void Projectile_Mine::DoDestroy() {
    // Cleared first, so that a further collision is ignored by OnCollisionEnter and the mine goes
    // off once.
    Fired = false;
    ReleaseInAirEffect();
    PutAway();
}

void Projectile_Mine::OnDisable() {
    Projectile_Smart::OnDisable();
    if (SphereColliderComp)
        SphereColliderComp->IsTrigger = true;
    if (const Ref<Body> body = RigidBodyComponent()) {
        body->IsKinematic = true;
        body->Velocity = Vec3(0);
        body->AngularVelocity = Vec3(0);
    }
}

} // namespace skerrow
