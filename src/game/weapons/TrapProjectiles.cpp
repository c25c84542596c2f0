/*
 * Strikes nearby units with two kinds of standing hazard. The proximity one acts when something
 * enters its trigger and keeps no record of whom it hit. The saw runs two things side by side:
 * Spin turns it, stops the effects and books its stashing, while OnUpdate searches around the
 * blade and passes new targets to Strike. HitEnts links the searches, and OnDisable empties it for
 * the next use.
 */
#include "game/weapons/TrapProjectiles.h"

#include "engine/base/Lists.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/effects/UpdateTrailRenderer.h"

namespace skerrow {

namespace {

constexpr float SpinTime = 2;
constexpr float FadeTime = 3;
constexpr float BladeReach = 0.65f;

} // namespace

REFLECT(Projectile_Proximity, Projectile);
REFLECT(Projectile_Saw, Projectile, FIELDS(SawBlade, Direction), OPERATIONS(OnOwnerKilled));

void Projectile_Proximity::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger)
        return;
    const Ref<IDamageable> target = GetDamageable(other.Self());
    if (!target || !IsValidHitTarget(Self(), target.Get()))
        return;
    target->Hit(Damage(), true, true, true);
    ApplyStatusEffects(target.Get());
    PlaySoundEffect(OnHitSFX);
    target->PlayFollowVFX(OnHitVFX, Self().Position(), Quat(), false);
    ThrowHitEvent(target.Get());
}

void Projectile_Saw::OnCreate() {
    Projectile::OnCreate();
    UpdateTrailRendComp = TryGetComponentInChildren<UpdateTrailRenderer>(Self());
}

void Projectile_Saw::OnEnable() {
    Projectile::OnEnable();
    StartRoutine(Spin());
}

void Projectile_Saw::OnDisable() {
    Projectile::OnDisable();
    HitEnts.clear();
    StopAllRoutines();
}

// The spin keeps turning while the game is paused, and so does the striking.
Routine Projectile_Saw::Spin() {
    // The angle grows with elapsed time: with Direction 1, one second into the two gives 180
    // degrees about y, and with -1 it gives -180.
    const Vec3 end(0, 360.f * static_cast<float>(Direction), 0);
    for (float t = 0; t < SpinTime; t += Time::Delta()) {
        Self().SetLocalEuler(Lerp(Vec3(0), end, Clamp01(t / SpinTime)));
        co_await EndOfFrame();
    }
    if (SawBlade) {
        SawBlade->Stop();
        SawBlade->StopAndClear();
    }
    if (UpdateTrailRendComp)
        UpdateTrailRendComp->TrailDisappear();
    // The fade is counted from the end of the spin, so in unpaused play the blade is stashed about
    // five seconds after it was enabled.
    InvokePauseable(StashLater(this), FadeTime);
}

void Projectile_Saw::OnUpdate() {
    const Vec3 blade = SawBlade ? SawBlade->Self().Position() : Self().Position();
    const LayerMask mask = GetInvertedTargetLayerMask(Self().Layer());
    for (Collider* collider :
         Physics::OverlapSphere(Flat(blade), BladeReach, mask, Physics::NoLimit, Triggers::Ignore)) {
        const Ref<IDamageable> target = GetDamageable(collider->Self());
        // Units at zero health or already in HitEnts are passed over. The ID goes in before the
        // strike, so a unit with two colliders in the same search is struck once.
        if (!target || target->Health() <= 0 || Contains(HitEnts, target->InstanceID()))
            continue;
        HitEnts.push_back(target->InstanceID());
        Strike(*target, blade);
    }
}

void Projectile_Saw::Strike(IDamageable& target, Vec3 blade) {
    const Ref<CapsuleCollider> hull = target.GetDamageCollider();
    // The hull point nearest the blade places both the effect and the hit; a unit without a hull
    // collider falls back to its damage target position.
    const Vec3 point = hull ? hull->ClosestPoint(blade) : target.GetDamageTargetPosition();
    target.PlayFollowVFX(OnHitVFX, point, Quat(), false);
    StatusEffect::TryApplyStatusEffects(&target, StatusEffects);
    PlaySoundEffect(OnHitSFX);
    target.Hit(Damage(), point, true, true, true);
}

} // namespace skerrow
