/*
 * Decides when a unit's attack fires. ProcessAttack can take the target from the unit's behaviour
 * info, TryProcessAttack gets it from its caller; both notify the unit, count down its timer,
 * check the allocation triggers and end in FireIfInReach, which tests facing and range, calls
 * Attack and restarts the timer. The timers live on the unit, one per attack behaviour, so index
 * has to be the attack's place in that list.
 */
#include "game/attacks/AIBehavior_Attack.h"

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/statics/PlayerLevel.h"

namespace skerrow {

namespace {

bool HasHealth(const IDamageable* target) {
    return target && target->Health() > 0;
}

/// Logs the message for whichever has no trigger.
bool BothHaveTriggers(const Object& attack, const IDamageable& unit, const IDamageable& target,
                      std::string_view unitMessage, std::string_view targetMessage) {
    const bool unitHasOne = static_cast<bool>(unit.GetTargetAllocationTrigger());
    if (unitHasOne && target.GetTargetAllocationTrigger())
        return true;
    // If both are missing, the unit's message is the one logged.
    Log::Error("{} {}", attack.ClassName(), unitHasOne ? targetMessage : unitMessage);
    return false;
}

// Expects both triggers to exist; the callers run BothHaveTriggers first.
bool TriggersOverlap(const IDamageable& unit, const IDamageable& target) {
    return unit.GetTargetAllocationTrigger()->WorldBounds().Overlaps(
        target.GetTargetAllocationTrigger()->WorldBounds());
}

} // namespace

REFLECT(AIBehavior_Attack, AIBehavior,
        FIELDS(OnLaunchVFX, InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchSFX, OnHitSFX, OnSplashSFX, TargetType,
               UseCustomTransform, WeaponToFire, StatusEffects, Damage, AttackCooldown, AttackRange, HitInfo,
               FireWithinAngle, FireAngleTolerance));

void AIBehavior_Attack::Initialize(IBrinkoAI& unit) {
    unit.AttackTimers.resize(unit.GetAttackBehaviors().size());
    // Starting from a random cooldown makes the first shot wait as well.
    for (float& timer : unit.AttackTimers)
        timer = static_cast<float>(AttackCooldown.GetRandom());
    // Only the boss's own hull counts: an escort or a part hung below a boss strikes as hard as any unit.
    const Ref<Body> body = unit.RigidbodyComponent();
    IsBoss = body && body->Self().Get<BrinkoBoss>();
}

IntRange AIBehavior_Attack::DamageRange() const {
    // Scaled when read, so Damage keeps its configured value.
    return IsBoss ? BrinkoStatics::ScaleBossDamage(Damage) : Damage;
}

void AIBehavior_Attack::ProcessAttack(int index, IBrinkoAI& unit) {
    const UnitBehaviorInfo& info = *unit.BehaviorInfo;
    if (!info.CanAttack)
        return;
    if (TargetType == E_TARGET_QUERY_TYPE::HEAL)
        Target = info.TargetHeal;
    else if (TargetType == E_TARGET_QUERY_TYPE::ATTACK)
        Target = info.TargetAttack;
    IDamageable* target = Target.Get();
    if (!HasHealth(target))
        return;

    // Comes before the weapon and cooldown checks, so the unit is told of its target between shots
    // too.
    unit.OnProcessAttack(index, target);
    // The order matters: the timer runs down for an attack with a weapon and a living target, and
    // stands still otherwise.
    if (WeaponToFire == E_POOL_WEAPON::NONE || !CountDown(index, unit) ||
        !BothHaveTriggers(*this, unit, *target, "The enemies Target allocation sphere is null!",
                          "Target is null or has no allocation trigger!"))
        return;
    if (target->IsTargetable() && TriggersOverlap(unit, *target))
        FireIfInReach(index, unit, *target);
}

bool AIBehavior_Attack::TryProcessAttack(int index, IBrinkoAI& unit, IDamageable* target) {
    unit.OnProcessAttack(index, Target.Get());
    if (WeaponToFire == E_POOL_WEAPON::NONE) {
        Log::Error("{} {} has no weapon to fire!", ClassName(), AssetName());
        return false;
    }
    if (!HasHealth(target) || !CountDown(index, unit) ||
        !BothHaveTriggers(*this, unit, *target, "The enemies target allocation sphere is null!",
                          "target is null or has no allocation trigger!"))
        return false;
    if (!target->IsTargetable() || !CanProcessAttack(index, unit, target) || !TriggersOverlap(unit, *target))
        return false;
    // Stored after the checks above, so a target they refuse does not replace the current one.
    Target = target;
    return FireIfInReach(index, unit, *target);
}

bool AIBehavior_Attack::CountDown(int index, IBrinkoAI& unit) const {
    if (index < 0 || index >= CountOf(unit.AttackTimers)) {
        Log::Error("{} {} INVALID attack timer index: {}", ClassName(), unit.GetTransform().Name, index);
        return false;
    }
    // Subtracts and tests in one step, so a second call in a frame would count that frame twice.
    // With 0.01 left, a 0.02-second frame gives -0.01 and the attack is ready; it stays ready,
    // falling further, until a shot resets it.
    return (unit.AttackTimers[index] -= Time::Delta()) <= 0;
}

bool AIBehavior_Attack::FireIfInReach(int index, IBrinkoAI& unit, IDamageable& target) {
    // The facing is measured against the unit's attack target, also when this behaviour heals.
    if (!IsLookingAt(index, unit, unit.BehaviorInfo->TargetAttack.Get()))
        return false;
    // Facing is tested first, so the out-of-range notice goes out just when the facing check has
    // passed.
    if (!IsTargetInRange(index, unit, &target)) {
        OnAttackOutOfRange(index, unit);
        return false;
    }
    Attack(index, unit, &target);
    unit.GetTransform().Broadcast("OnAttack", Ref<Object>(this));
    // The attack may have cost the unit its life, or given it other behaviours.
    if (index < CountOf(unit.AttackTimers))
        unit.AttackTimers[index] = static_cast<float>(AttackCooldown.GetRandom());
    return true;
}

void AIBehavior_Attack::OnAttackOutOfRange(int, IBrinkoAI& unit) {
    // EvilTowerBeamAttack registers a handler of this name, which switches its beam off.
    if (const Ref<Body> body = unit.RigidbodyComponent())
        body->Self().Broadcast("OnAttackOutOfRange");
}

bool AIBehavior_Attack::CanAttack(int index, const IBrinkoAI& unit, const IDamageable* target) const {
    return IsTargetInRange(index, unit, target) && IsLookingAt(index, unit, target);
}

bool AIBehavior_Attack::IsTargetInRange(int, const IBrinkoAI& unit, const IDamageable* target) const {
    return target && IsInRange(GetDistanceToTarget(unit, *target));
}

bool AIBehavior_Attack::IsLookingAt(int index, const IBrinkoAI& unit, const IDamageable* target) const {
    return !FireWithinAngle || IsPointingAtTarget(index, unit, target);
}

bool AIBehavior_Attack::IsPointingAtTarget(int index, const IBrinkoAI& unit, const IDamageable* target) const {
    const Ref<SceneObject> muzzle = unit.GetWeaponTransformAtIndex(index);
    // For unit directions the dot product is a cosine, so the tolerance is not an angle: 0.9
    // allows about 26 degrees to either side, and a higher value is stricter. A missing muzzle or
    // target counts as not pointing.
    return muzzle && target &&
           Dot(DirectionToFlat(*muzzle, target->GetDamageTargetPosition()), muzzle->Forward()) > FireAngleTolerance;
}

bool AIBehavior_Attack::IsInRange(float squaredDistance, FloatRange range) {
    // Squares the limits rather than taking a root: a range of 5 to 20 accepts squared distances
    // from 25 to 400, ends included.
    return Square(range.RangeStart) <= squaredDistance && squaredDistance <= Square(range.RangeEnd);
}

// Gives the squared distance over the ground, as IsInRange expects; heights do not count.
float AIBehavior_Attack::GetDistanceToTarget(const IBrinkoAI& unit, const IDamageable& target) {
    return GetSqrDistXZ(unit.GetDamageTargetPosition(), target.GetDamageTargetPosition());
}

} // namespace skerrow
