/*
 * Changes the ship's health and keeps the display and the damage stages in step. All healing here
 * is written through SetHealth, which holds it between 0 and InitialHealth. GiveHealth heals at
 * once, while the two GiveHealthOverTime routines heal in steps of a second and give up when the
 * ship is destroyed or has less than 1 health.
 */
#include "game/ship/Ship.h"

#include "engine/physics/Collider.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/PlayerHealthContainer.h"

namespace skerrow {
namespace {

constexpr float HealingStepTime = 1;
/// A new ship's damage stages have no thresholds before its first frame.
constexpr float DamageConditionDelay = 0.1f;

} // namespace

float Ship::GetHealthDelta() const {
    // The casts keep the fraction: 50 of 100 gives 0.5, where whole numbers would give 0.
    return static_cast<float>(CurrentHealth) / static_cast<float>(InitialHealth);
}

void Ship::SetHealth(int health) {
    CurrentHealth = Clamp(health, 0, InitialHealth);
}

void Ship::SetHealthPercent(float percent) {
    SetHealth(RoundToInt(static_cast<float>(InitialHealth) * percent));
    CallAfter(DamageConditionDelay, {this, &Ship::UpdateDamageCondition});
}

int Ship::HealthAfterHealing(int amount) const {
    // Healing stops at the top: 90 of 100 plus 25 adds only the missing 10.
    return CurrentHealth + std::min(amount, InitialHealth - CurrentHealth);
}

void Ship::GiveHealth(int amount) {
    if (Dead || CurrentHealth == InitialHealth)
        return;
    const int before = CurrentHealth;
    SetHealth(HealthAfterHealing(amount));
    UpdateDamageCondition();
    PlayerHealthContainer::Container().UpdateHealth(CurrentHealth - before);
}

Routine Ship::HealAfterLevelUp() {
    co_await GameManager::WhilePaused();
    GiveHealth(InitialHealth);
}

Routine Ship::GiveHealthOverTime(int totalHealthToGive, int numSteps, bool throwScreenLabel) {
    PlayerHealthContainer::Container().UpdateHealthClamped(totalHealthToGive);
    for (int step = 1; step <= numSteps; ++step) {
        if (!co_await WaitForHealingStep())
            co_return;
        // Adds to the health of the moment, so damage taken between two steps stays taken.
        SetHealth(HealthAfterHealing(totalHealthToGive / numSteps));
        ShowHealingStep(throwScreenLabel);
    }
    if (co_await WaitForHealingStep())
        FinishHealing();
}

Routine Ship::GiveHealthOverTime_Lerped(int totalHealthToGive, int numSteps, bool throwScreenLabel) {
    const int start = CurrentHealth;
    const int target = HealthAfterHealing(totalHealthToGive);
    PlayerHealthContainer::Container().UpdateHealthClamped(totalHealthToGive);
    for (int step = 1; step <= numSteps; ++step) {
        if (!co_await WaitForHealingStep())
            co_return;
        // Multiplying before dividing makes the last step land on the target: from 50 to 75 in
        // four steps gives 56, 62, 68 and 75.
        SetHealth(start + (target - start) * step / numSteps);
        ShowHealingStep(throwScreenLabel);
    }
    if (co_await WaitForHealingStep()) {
        SetHealth(target);
        FinishHealing();
    }
}

RoutineOf<bool> Ship::WaitForHealingStep() {
    co_await Seconds(HealingStepTime);
    // False tells the calling routine to end without touching the ship again.
    co_return !IsDestroyed() && CurrentHealth >= 1;
}

void Ship::ShowHealingStep(bool withEffect) {
    PlayerHealthContainer::Container().UpdateHealth();
    if (withEffect)
        PlayFollowVFX(E_POOL_VFX::HEAL, GetDamageTargetPosition() + Axis::Up * GetDamageCollider()->Radius, {});
}

void Ship::FinishHealing() {
    UpdateDamageCondition();
    PlayerHealthContainer::Container().UpdateHealth();
}

} // namespace skerrow
