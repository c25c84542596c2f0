/*
 * Carries a shot from activation to its return. Enabling it marks it fired, borrows an in-air
 * effect and starts a stash timer; the flight then ends through DoDestroy or when that timer runs
 * out. The effect is an object of its own that only rides on the shot, so each way out lets go of
 * it before the shot is reused.
 */
#include "game/weapons/Projectile.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/IDamageable.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/effects/UpdateTrailRenderer.h"

namespace skerrow {

namespace {

constexpr float UnpooledDestroyDelay = 1;

} // namespace

REFLECT(Projectile, Component,
        FIELDS(TrailPartilceTranform, InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX, OnLaunchSFX, OnHitSFX, OnSplashSFX,
               StatusEffects, HitInfo));

void Projectile::OnCreate() {
    RigidBody = Self().GetInChildren<Body>();
}

void Projectile::OnEnable() {
    BrinkoAudioManager::SFXManager->PlaySFX(OnLaunchSFX);
    // Contacts count from activation on, not from the launch that follows it.
    Fired = true;
    SuccessfulHit = false;
    AttachInAirEffect();
    StartRoutine(StashTimer());
}

void Projectile::OnDisable() {
    // Leaves the body still, weightless and kinematic, so that no speed from this flight carries
    // over into the next.
    if (RigidBody) {
        RigidBody->UseGravity = false;
        RigidBody->Velocity = Vec3(0);
        RigidBody->IsKinematic = true;
    }
    Fired = false;
    SuccessfulHit = false;
}

void Projectile::OnReturningToPool() {
    ReleaseInAirEffect();
}

void Projectile::AttachInAirEffect() {
    // Switched off and on again in flight, it still has one.
    ReleaseInAirEffect();
    InAirParticle = BrinkoObjectManager::Instance->GetVFX(InAirVFX);
    if (!InAirParticle)
        return;
    SceneObject& effect = InAirParticle->Self();
    UpdateTrailRendComp = effect.Get<UpdateTrailRenderer>();
    effect.SetParent(TrailPartilceTranform ? TrailPartilceTranform.Get() : &Self());
    // Placed before it is switched on and played, so that it starts at the shot and not where it
    // last lay.
    ResetTransform(effect, true);
    effect.SetActive(true);
    InAirParticle->Play();
}

void Projectile::ReleaseInAirEffect() {
    // Both references are cleared before anything else, so a second call finds nothing to do. That
    // happens when DoDestroy releases the effect and OnReturningToPool then asks again.
    const Ref<ParticleEmitter> effect = std::exchange(InAirParticle, nullptr);
    const Ref<UpdateTrailRenderer> trail = std::exchange(UpdateTrailRendComp, nullptr);
    if (!effect)
        return;
    // An effect that HandOverTrail has moved to a target is no longer within the shot, and keeps
    // its new parent.
    if (effect->Self().IsWithin(Self()))
        effect->Self().SetParent(nullptr);
    if (trail) {
        trail->TrailDisappear();
    } else {
        effect->Stop();
        effect->Self().Add<StashAfterDelay>();
    }
}

void Projectile::HandOverTrail(IDamageable& target) {
    if (UpdateTrailRendComp)
        UpdateTrailRendComp->Self().SetParent(&target.GetTransform());
}

Routine Projectile::StashTimer() {
    co_await Seconds(TimeBeforeStash());
    // A shot that is one part of a pooled body, as a skull of a ring is, goes back with that body and not by itself.
    if (!Self().Get<PoolObject>() && Self().GetInParents<PoolObject>(Inactive::Include))
        co_return;
    // OnStashed follows only this timed return; DoDestroy does not call it.
    StashOrDestroy(this);
    OnStashed();
}

void Projectile::SetVFX(E_POOL_VFX inAir, E_POOL_VFX onHit, E_POOL_VFX onSplash, E_POOL_VFX) {
    InAirVFX = inAir;
    OnHitVFX = onHit;
    OnSplashVFX = onSplash;
    OnLaunchVFX = E_POOL_VFX::NONE;
}

void Projectile::SetSFX(E_GAME_SFX launch, E_GAME_SFX hit, E_DEDICATED_GAME_SFX splash) {
    OnLaunchSFX = launch;
    OnHitSFX = hit;
    OnSplashSFX = splash;
}

void Projectile::ApplyStatusEffects(IDamageable* target) const {
    StatusEffect::TryApplyStatusEffects(target, StatusEffects);
}

void Projectile::ThrowHitEvent(IDamageable* hitEnt) {
    OnProjectileHit.Raise(*this, Self().Position(), Damage(), hitEnt);
}

// Fired is cleared before the event, so listeners already see the shot as spent. The event comes
// before PutAway, while the shot still has its position and damage to report.
void Projectile::DoDestroy() {
    Fired = false;
    ReleaseInAirEffect();
    ThrowHitEvent(nullptr);
    PutAway();
}

void Projectile::PutAway() {
    if (Self().Get<PoolObject>())
        Stash(this);
    else
        DestroyAfter(Self(), UnpooledDestroyDelay);
}

} // namespace skerrow
