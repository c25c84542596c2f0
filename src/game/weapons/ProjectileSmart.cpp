/*
 * Decides what ends a shot and what is seen, heard and reported then. Contacts, sinking and the
 * end of the arc play their effects and go through Report, which raises the hit event and then
 * calls DoDestroy unless the shot is kept alive. Fired gates the contacts, and SuccessfulHit tells
 * DoDestroy whether the shot missed. The two derived kinds replace only the contact rules and
 * reuse the strike helpers.
 */
#include "game/weapons/ProjectileSmart.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Combat.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/effects/UpdateTrailRenderer.h"

namespace skerrow {

namespace {

constexpr float SunkHeight = -0.0015f;
constexpr float SplashVolume = 3;
constexpr float GateImpactLifetime = 10;

} // namespace

REFLECT(Projectile_Smart, Projectile,
        FIELDS(RotateToPath, RotateToTarget, KeepAlive, PlayRegularSplashSFX, ParticleFollow,
               ApplyStatusEffectsOnDeath));
REFLECT(ProjectileSmart_SameLayer, Projectile_Smart);
REFLECT(ProjectileSmart_BossGate, Projectile_Smart, FIELDS(ImpactParticle, ImpactSound));

void Projectile_Smart::OnCreate() {
    Projectile::OnCreate();
    SphereColliderComp = Self().Get<SphereCollider>();
}

void Projectile_Smart::OnDisable() {
    Projectile::OnDisable();
    RotateToTarget = false;
}

void Projectile_Smart::OnUpdate() {
    const Ref<Body> body = RigidBodyComponent();
    // Turns only a body that the physics moves; a scripted arc does its own turning in Turn. A
    // zero velocity has no direction to face.
    if (RotateToPath && body && !body->IsKinematic && body->Velocity != Vec3(0))
        Self().SetRotation(Facing(body->Velocity));
    if (Self().Position().y <= SunkHeight)
        Sink();
}

void Projectile_Smart::Sink() {
    BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, 1,
                                           {.Position = WaterLevel(Self().Position()), .ApplyShape = true});
    PlaySplashSound();
    Report(nullptr);
}

void Projectile_Smart::OnEndArc() {
    // When such a shot misses, DoDestroy plays the splash, and playing it here as well would
    // double it.
    if (!ApplyStatusEffectsOnDeath)
        BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, WaterLevel(Self().Position()));
    PlaySplashSound();
    Report(nullptr);
}

void Projectile_Smart::PlaySplashSound() const {
    if (PlayRegularSplashSFX)
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    else
        BrinkoAudioManager::SFXManager->PlayDedicatedSFX(OnSplashSFX, SplashVolume);
}

bool Projectile_Smart::IsLiveContact(const Collider& other) const {
    // DoDestroy clears Fired, so further contacts that arrive after the shot has ended are
    // ignored.
    return Fired && !other.IsTrigger;
}

void Projectile_Smart::OnTriggerEnter(Collider& other) {
    if (!IsLiveContact(other))
        return;
    const Ref<IDamageable> target = GetDamageable(other);
    // A damageable that is no valid target can still stop the shot as an obstacle, if it lies on
    // the destructible layer. Whatever fits neither case is passed through without a report.
    if (target && IsValidHitTarget(Self(), target.Get())) {
        DamageTarget(target.Get());
        Strike(*target);
        // Comes last, since it may put the shot away.
        Report(target.Get());
    } else if (other.Self().Layer() == LAYER_DESTRUCTABLE) {
        StrikeObstacle();
        Report(nullptr);
    }
}

void Projectile_Smart::DamageTarget(IDamageable* target) {
    BrinkoStatics::ApplyDamage(target, HitInfo);
}

void Projectile_Smart::Strike(IDamageable& target, bool handOverTrail) {
    ApplyStatusEffects(&target);
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    if (ParticleFollow)
        target.PlayFollowVFX(OnHitVFX, Self().Position(), {});
    else
        BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, Self().Position());
    if (handOverTrail)
        HandOverTrail(target);
    // Must be set before Report: DoDestroy would otherwise take the hit for a miss.
    SuccessfulHit = true;
}

void Projectile_Smart::StrikeObstacle() {
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
    BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, Self().Position());
    SuccessfulHit = true;
}

void Projectile_Smart::Report(IDamageable* hitEnt) {
    ThrowHitEvent(hitEnt);
    if (!KeepAlive)
        DoDestroy();
}

// Unlike the base version, this reports only a miss, and only with ApplyStatusEffectsOnDeath. Such
// a shot at the end of its arc raises two events with a null target, one from Report and one from
// here; after a hit it raises just the one from Report.
void Projectile_Smart::DoDestroy() {
    Fired = false;
    if (ApplyStatusEffectsOnDeath && !SuccessfulHit) {
        BrinkoObjectManager::Instance->PlayVFX(OnSplashVFX, WaterLevel(Self().Position()));
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX);
        ThrowHitEvent(nullptr);
    }
    ReleaseInAirEffect();
    StashProjectile();
}

void Projectile_Smart::StashProjectile() {
    StashOrDestroy(this);
}

void ProjectileSmart_SameLayer::OnTriggerEnter(Collider& other) {
    const Ref<IDamageable> ally = IsLiveContact(other) ? GetDamageable(other) : nullptr;
    // The owner is ruled out by its id, as it would otherwise pass for an ally on the same layer.
    if (!ally || ally->InstanceID() == OwnerInstanceId || !IsValidHitTarget_IdenticalLayer(Self(), ally.Get()))
        return;
    Strike(*ally);
    Report(ally.Get());
}

void ProjectileSmart_SameLayer::OnDisable() {
    Projectile_Smart::OnDisable();
    OwnerInstanceId = NoOwner;
}

void ProjectileSmart_BossGate::OnTriggerEnter(Collider& other) {
    if (!IsLiveContact(other) || other.Self().Layer() != LAYER_DYNAMIC_OBSTACLES)
        return;
    StrikeObstacle();
    if (ImpactParticle)
        DestroyAfter(SpawnCopy(ImpactParticle->Self(), Self().Position(), Self().Rotation()), GateImpactLifetime);
    BrinkoAudioManager::SFXManager->PlaySingleClip(ImpactSound);
    // Raised and ended directly instead of through Report, so KeepAlive does not spare the shot at
    // a gate. StrikeObstacle has set SuccessfulHit, which keeps DoDestroy from reporting again.
    ThrowHitEvent(nullptr);
    DoDestroy();
}

} // namespace skerrow
