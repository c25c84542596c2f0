/*
 * Carries a summon through its attacks and its death. OnAttack hands the chosen behavior to the
 * clip controller beneath the summon, pins the hull and schedules two delayed steps: the end event
 * once the clip is over, and Rearm after a further rest. Death comes through PrepareToKill, which
 * kills at once or, for the frozen kind, fires one last attack and waits.
 */
#include "game/ai/kinds/Summons.h"

#include "engine/scene/Reflect.h"
#include "game/ai/kinds/SummonAnimControllers.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {
namespace {

/// A summon's body lies this much longer than a wreck.
constexpr float ExtraRemovalDelay = 5;
constexpr int DeathAttackIndex = 1;

} // namespace

REFLECT(BrinkoFriend_Summon, BrinkoFriend, FIELDS(MaxDistance, OnStartAttack, OnEndAttack));

void BrinkoFriend_Summon::OnCreate() {
    BrinkoFriend::OnCreate();
    AnimatorComp = Self().GetInChildren<ClipMachine>(Inactive::Include);
}

void BrinkoFriend_Summon::OnUpdate() {
    if (!AnimatorComp)
        return;
    const Body& body = *RigidbodyComponent();
    // OnAttack makes the hull kinematic, so the moving flag drops while an attack pins it.
    AnimatorComp->SetBool("IsMoving", !body.IsKinematic && Length(body.Velocity) > 0 &&
                                          !StatusEffect::TargetHasStatusEffect(this, E_STATUS_EFFECT::STOP));
}

void BrinkoFriend_Summon::Aggro() {
    BrinkoFriend::Aggro();
    SetTargetable(false);
}

void BrinkoFriend_Summon::OnAttack(const std::string& animName, AIBehavior_Attack& attackBehavior,
                                   IDamageable* target) {
    BrinkoDebug::Log(
        fmt::format("{}.OnAttack animName= {} behavior= {}", ClassName(), animName, attackBehavior.AssetName()));
    // Target and behavior are set before the event is raised, so a listener already finds the
    // attack under way.
    CurrentTarget = target;
    if (auto* controller = Self().GetInChildren<SummonAnimControllerBase>())
        controller->AttackBehavior = attackBehavior;
    OnStartAttack.Raise();
    RigidbodyComponent()->IsKinematic = true;
    if (AnimatorComp)
        AnimatorComp->SetTrigger(animName);

    // Both delays count from now: with a clip of 1.5 seconds and a rest of 2, the end event comes
    // at 1.5 and Rearm at 3.5. The cooldown is drawn here but starts to count at Rearm.
    const float clipLength = GetAnimationTime(AnimatorComp.Get(), animName);
    InvokePauseable(this, [this] { OnEndAttack.Raise(); }, clipLength);
    const int cooldown = attackBehavior.AttackCooldown.GetRandom();
    InvokePauseable(this, [this, cooldown] { Rearm(cooldown); }, clipLength + RestAfter(animName));
}

float BrinkoFriend_Summon::RestAfter(std::string_view animName) const {
    const bool isActive = ToLowerContains(animName, "active");
    if (isActive && ToLowerContains(Self().Name, "frozen"))
        return 7;
    // For a t-rex "attack" is tested before "active", so a trigger that holds both words rests 1
    // second, not 4.
    if (ToLowerContains(Self().Name, "trex"))
        return ToLowerContains(animName, "attack") ? 1 : isActive ? 4 : 2;
    return 2;
}

void BrinkoFriend_Summon::Rearm(int cooldown) {
    if (IsDestroyed())
        return;
    // Undoes the pinning of OnAttack; the new cooldown goes to the first timer alone.
    if (MotorComponent)
        MotorComponent->ResetMotor();
    RigidbodyComponent()->IsKinematic = false;
    if (!AttackTimers.empty())
        AttackTimers.front() = static_cast<float>(cooldown);
}

void BrinkoFriend_Summon::PrepareToKill(float) {
    UnAggro();
    Kill();
}

void BrinkoFriend_Summon::Kill() {
    if (IsDead())
        return;
    GodMode = false;
    BrinkoFriend::Kill();
    if (AnimatorComp) {
        // The death clip has to run at normal pace, whatever speed was set before.
        AnimatorComp->Speed = 1;
        AnimatorComp->SetTrigger("Dead");
    }
}

void BrinkoFriend_Summon::DestroyAfterDelay(float delay) {
    BrinkoFriend::DestroyAfterDelay(delay + ExtraRemovalDelay);
}

REFLECT(BrinkoFriend_Frozenwind, BrinkoFriend_Summon, FIELDS(DeathBehavior));

void BrinkoFriend_Frozenwind::PrepareToKill(float timeBeforeKill) {
    UnAggro();
    // The blast has no target. The kill waits for timeBeforeKill even without a DeathBehavior, and
    // is dropped if the summon is destroyed first.
    if (DeathBehavior)
        DeathBehavior->Attack(DeathAttackIndex, *this, nullptr);
    const auto die = [this] {
        if (!IsDestroyed())
            Kill();
    };
    InvokePauseable(this, die, timeBeforeKill);
}

} // namespace skerrow
