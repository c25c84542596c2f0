/*
 * Works out what hits, healing and pushes do to a unit. Both Hit overloads meet in TakeHit, where
 * the shield takes its part first, armour scales what passes, the rest comes off CurrentHealth,
 * and Kill follows at zero. A push takes the hull from its motor and lets it drift until
 * RecoverFromImpulse hands it back.
 */
#include "game/ai/BrinkoAIEntity.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "game/core/statics/Combat.h"
#include "game/core/statics/Constants.h"
#include "game/hud/InGameHUD.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/DamageCondition.h"

namespace skerrow {
namespace {

// Applies only while a shield is up: with a shield of 1, a blow of 5000 passes 999, but without
// one it passes whole.
constexpr int MostDamagePastShield = 999;
/// Keeps the labels of quick hits from covering each other.
constexpr float LabelScatter = 0.2f;

// A whole of 0, as for a unit that starts without a shield, gives 0 instead of a division by zero.
float Fraction(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

} // namespace

float BrinkoAIEntity::GetHealthDelta() const {
    return Fraction(CurrentHealth, MaxHealth);
}

float BrinkoAIEntity::GetShieldDelta() const {
    return Fraction(CurrentShield, InitialShield);
}

void BrinkoAIEntity::Hit(int damageAmount, bool showDamageCounter, bool playDeathSFX, bool giveRewards) {
    TakeHit(damageAmount, std::nullopt, showDamageCounter, playDeathSFX, giveRewards);
}

void BrinkoAIEntity::Hit(int damageAmount, Vec3 damagePosition, bool showDamageCounter, bool playDeathSFX,
                         bool giveRewards) {
    TakeHit(damageAmount, damagePosition, showDamageCounter, playDeathSFX, giveRewards);
}

void BrinkoAIEntity::TakeHit(int damage, std::optional<Vec3> labelPosition, bool showLabel, bool playDeathSFX,
                             bool giveRewards) {
    if (GodMode || damage < 1 || CurrentHealth < 1)
        return;
    // The last hit to get this far decides whether the death pays and is heard, so both are stored
    // before Kill runs.
    PaysRewards = giveRewards;
    DiesAloud = playDeathSFX;

    const int passed = AbsorbWithShield(damage);
    const bool isArmoured = CurrentArmor > 0;
    // With damage 50, shield 20 and armour 0.25, 30 passes and 22.5 is rounded up to 23. The
    // absolute value keeps armour above 1 from healing.
    const int taken = isArmoured ? std::abs(CeilToInt((1 - CurrentArmor) * static_cast<float>(passed))) : passed;
    CurrentHealth = Clamp(CurrentHealth - taken, 0, MaxHealth);
    // Listeners get the damage before armour, 30 in that example, and 0 when the shield took it
    // all.
    OnHit().Raise(passed);
    UpdateDamageCondition();

    // Without armour the label shows the whole blow, even what the shield took.
    const int shown = isArmoured ? taken : damage;
    if (showLabel && shown > 0) {
        const Vec3 at =
            labelPosition ? *labelPosition : GetDamageTargetPosition() + Random.InsideSphere() * LabelScatter;
        InGameHUD::ThrowScreenLabel(std::to_string(shown), at, E_POOL_LABEL::DAMAGE_BASIC);
    }
    if (CurrentHealth < 1)
        Kill();
}

int BrinkoAIEntity::AbsorbWithShield(int damage) {
    if (CurrentShield < 1)
        return damage;
    const int passed = Clamp(damage - CurrentShield, 0, MostDamagePastShield);
    CurrentShield = std::max(CurrentShield - damage, 0);
    PlayFollowVFX(E_POOL_VFX::SHIELD_HIT, Self().Position(), {});
    return passed;
}

void BrinkoAIEntity::UpdateDamageCondition() {
    if (DamageConditionComponent && !Dead)
        DamageConditionComponent->UpdateConditions(GetHealthDelta());
}

void BrinkoAIEntity::GiveHealth(int amount) {
    if (Dead || CurrentHealth >= MaxHealth)
        return;
    PlayFollowVFX(E_POOL_VFX::HEAL, GetDamageTargetPosition(), {});
    AddHealth(amount);
}

void BrinkoAIEntity::AddHealth(int amount) {
    if (Dead)
        return;
    CurrentHealth += Clamp(amount, -CurrentHealth, MaxHealth - CurrentHealth);
    UpdateDamageCondition();
}

// Hosted by whoever mends the unit, the routine can outlast it: a unit that is gone takes no more.
Routine BrinkoAIEntity::GiveHealthOverTime(int totalHealthToGive, int numSteps, bool) {
    for (int step = 0; step < numSteps && CurrentHealth > 0 && !IsDestroyed(); ++step) {
        // Integer division drops the remainder: 100 in 6 steps gives 16 each, 96 in all. With no
        // steps the loop body, and so the division, is never reached.
        GiveHealth(totalHealthToGive / numSteps);
        co_await Seconds(1);
    }
    if (!IsDestroyed())
        UpdateDamageCondition();
}

void BrinkoAIEntity::SetHealth(int newHealth) {
    MaxHealth = CurrentHealth = newHealth < 1 ? InitialHealth : newHealth;
    UpdateDamageCondition();
}

void BrinkoAIEntity::AddImpulse(Vec3 force, Vec3 position) {
    Body& body = *RigidbodyComponent();
    // GetDamageCollider also finds DamageCol on first use, which the push below reads directly.
    if (body.IsKinematic || BaseTargetType == E_TARGETABLE_TYPE::TOWER || !MotorComponent || !GetDamageCollider())
        return;
    MotorComponent->ShouldProcessMove = false;
    const FrozenAxes frozenBefore = std::exchange(body.Frozen, FrozenAxes::Afloat());
    body.Drag = BrinkoStatics::FRICTION_GROUND;
    body.AngularDrag = BrinkoStatics::FRICTION_AIR;
    body.AddImpulseAt(force, DamageCol->ClosestPoint(position));

    DecelTimer = 0;
    // A push during the drift only resets the timer and prolongs it. The frozen axes it read are
    // the floating ones, so it must not start a routine that would restore those.
    if (!ForceCoroutine)
        ForceCoroutine = StartRoutine(RecoverFromImpulse(frozenBefore));
}

Routine BrinkoAIEntity::RecoverFromImpulse(FrozenAxes frozenBefore) {
    const float adriftFor = BrinkoStatics::GetPhysicsSimulationTimeBySize(EntitySize);
    while (DecelTimer <= adriftFor) {
        DecelTimer += Time::Delta();
        co_await NextFrame();
    }
    Hull->AngularVelocity = {};
    Hull->Frozen = frozenBefore;
    Hull->Drag = StartingDrag;
    Hull->AngularDrag = StartingAngularDrag;
    MotorComponent->ShouldProcessMove = true;
}

} // namespace skerrow
