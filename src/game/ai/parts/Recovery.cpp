/*
 * Restores a unit that has left a fight: healing runs in steps, and braking slows its body. Each
 * component starts on being enabled or on an unaggro message, and destroys itself when done or
 * when the unit is aggroed. Starting again replaces the earlier routine or timed event.
 */
#include "game/ai/parts/Recovery.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {
namespace {

constexpr int StepsToFullHealth = 20;
/// The share of its velocity that a braking unit loses in a second.
constexpr float BrakingRate = 2;

} // namespace

REFLECT(HealOverTime, Component, OPERATIONS(OnAggroed, OnUnaggroed));

void HealOverTime::OnUnaggroed() {
    // Without this, a repeated unaggro would leave two loops healing at twice the rate.
    StopAllRoutines();
    StartRoutine(HealTimed());
}

Routine HealOverTime::HealTimed() {
    const Ref<IBrinkoAI> unit = GetBrinkoAI(Self());
    while (unit && unit->GetHealthDelta() < 1) {
        // A unit with 200 maximum health gains 10 at once and 10 more each second.
        unit->GiveHealth(unit->GetMaxHealth() / StepsToFullHealth);
        co_await Seconds(1);
    }
    Destroy(this);
}

REFLECT(HealOverTime_Delayed, HealOverTime, FIELDS(Delay));

Routine HealOverTime_Delayed::HealTimed() {
    // Not PlaySeconds: whoever adds the component sets the delay only after this has started.
    float waited = 0;
    do {
        co_await NextFrame();
        co_await GameManager::WhilePaused();
        waited += Time::Delta();
    } while (waited < Delay);
    // The qualified call runs the base loop; unqualified, it would start this wait again.
    co_await HealOverTime::HealTimed();
}

REFLECT(StopOverTime, Component, OPERATIONS(OnAggroed, OnUnaggroed));

void StopOverTime::OnUnaggroed() {
    RbComp = Self().Get<Body>();
    if (!RbComp)
        return Destroy(this);
    RemovePauseableEvent(StopEvent);
    StopEvent = InvokePauseable(this, &StopOverTime::Brake, 0, true);
}

void StopOverTime::Brake() {
    // At 0.02 seconds a frame the factor is 0.04, so a speed of 10 becomes 9.6.
    RbComp->Velocity = Lerp(RbComp->Velocity, Vec3(), BrakingRate * Time::Delta());
    if (Length(RbComp->Velocity) == 0)
        Destroy(this);
}

void BrinkoObjectExtensions::StartHealOverTime(SceneObject* object, float delay) {
    if (!object)
        return;
    if (delay > 0)
        object->Add<HealOverTime_Delayed>().Delay = delay;
    else
        object->Add<HealOverTime>();
}

} // namespace skerrow
