/*
 * Runs one swing of a melee weapon, from its clip to its single hit. Attack starts the clip and
 * sets the timer that stashes the weapon, while the trigger callback looks for a target on its
 * own. DidHit ties the two together: the first valid hit sets it, and only disabling the component
 * clears it, so the weapon must be disabled between swings to strike again.
 */
#include "game/weapons/melee/MeleeWeapon.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT_RECORD(MeleeHitInfo, FIELDS(Damage, OnHitVFX, OnHitSFX));
REFLECT(MeleeWeapon, Component, FIELDS(HitInfo, CapsuleComponent, AnimationCompnoent), OPERATIONS(Attack));

void MeleeWeapon::OnCreate() {
    if (!CapsuleComponent)
        CapsuleComponent = Self().GetInChildren<CapsuleCollider>(Inactive::Include);
    // Hits arrive through OnTriggerEnter, so the capsule must be a trigger whatever the prefab
    // says.
    if (CapsuleComponent)
        CapsuleComponent->IsTrigger = true;
    if (!AnimationCompnoent)
        AnimationCompnoent = Self().GetInChildren<ClipPlayer>(Inactive::Include);
}

void MeleeWeapon::Attack(const std::string& animName) {
    if (AnimationCompnoent)
        PlayAnimation(*AnimationCompnoent, animName);
    InvokePauseable(StashLater(this), GetAnimationTime(AnimationCompnoent.Get(), animName));
}

void MeleeWeapon::OnTriggerEnter(Collider& other) {
    // Other triggers are passed over, so that only solid colliders count as a touch.
    if (other.IsTrigger || DidHit)
        return;
    const Ref<IDamageable> target = GetDamageable(other);
    if (!target || !IsValidHitTarget(Self(), target.Get()))
        return;
    // Set only once the target has proved valid, so brushing a friend or a wall does not use up
    // the swing.
    DidHit = true;
    BrinkoAudioManager::SFXManager->PlaySFX(HitInfo.OnHitSFX, 1, false, true);
    target->Hit(HitInfo.Damage, true, true, true);
    const Vec3 aim = target->GetDamageTargetPosition();
    // The effect starts at the point of the capsule nearest the target's aim point, or at the aim
    // point itself without a capsule.
    target->PlayFollowVFX(HitInfo.OnHitVFX, CapsuleComponent ? CapsuleComponent->ClosestPoint(aim) : aim, {});
}

} // namespace skerrow
