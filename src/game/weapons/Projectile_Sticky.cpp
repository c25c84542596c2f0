#include "game/weapons/ProjectileSmartKinds.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"

namespace skerrow {

namespace {

constexpr float SunkHeight = -0.0015f;
constexpr float SplashHeight = 0.05f;

} // namespace

REFLECT(Projectile_Sticky, Projectile_Smart);

void Projectile_Sticky::OnTriggerEnter(Collider& other) {
    if (!IsLiveContact(other) || IsStuck())
        return;
    const Ref<IDamageable> target = GetDamageable(other);
    IDamageable* struck = target && IsValidHitTarget(Self(), target.Get()) ? target.Get() : nullptr;
    if (!struck && other.Self().Layer() != LAYER_DESTRUCTABLE)
        return;
    // Only its firer ends a stuck charge, so one whose firer has gone meanwhile falls away at once.
    const bool isHeard = !OnProjectileHit.IsEmpty();
    StickTo(other);
    ThrowHitEvent(struck);
    if (!isHeard)
        DoDestroy();
}

// Stopping every routine stops the stash timer as well, so the charge stays until its firer ends it.
void Projectile_Sticky::StickTo(Collider& other) {
    StopAllRoutines();
    Self().SetPosition(other.ClosestPoint(Self().Position()));
    Self().SetParent(&other.Self());
    Self().SetLocalScale(Vec3(1));
    SuccessfulHit = true;
    ReleaseInAirEffect();
}

void Projectile_Sticky::OnUpdate() {
    const Ref<Body> body = RigidBodyComponent();
    if (RotateToPath && body && !body->IsKinematic && body->Velocity != Vec3(0))
        Self().SetRotation(Facing(body->Velocity));
    // A charge stuck low on a hull rides with it, below the surface or not.
    if (!IsStuck() && Self().Position().y <= SunkHeight)
        SplashDown();
}

void Projectile_Sticky::SplashDown() {
    BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, 1, {.Position = WithY(Self().Position(), SplashHeight)});
    PlaySplashSound();
    if (!KeepAlive)
        DoDestroy();
}

void Projectile_Sticky::OnEndArc() {
    if (IsStuck())
        return;
    if (!ApplyStatusEffectsOnDeath)
        BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, Self().Position());
    PlaySplashSound();
    if (!KeepAlive)
        DoDestroy();
}

void Projectile_Sticky::DoDestroy() {
    Fired = false;
    ReleaseInAirEffect();
    PutAway();
    SetEnabled(true);
}

} // namespace skerrow
