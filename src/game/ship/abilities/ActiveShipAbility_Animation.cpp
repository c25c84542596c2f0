/*
 * Plays the ability clip once the cooldown has begun, waits for its length and returns to the move
 * clip. The figures for the ship screens come from the model's controller.
 */
#include "game/ship/abilities/ActiveShipAbility_Animation.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/ship/Ship.h"
#include "game/ship/abilities/ShipAnimControllers.h"

namespace skerrow {
namespace {

/// Time for the clip's last pose to settle before the move clip takes over.
constexpr float SettleTime = 0.5f;

} // namespace

REFLECT(ActiveShipAbility_Animation, ActiveShipAbility,
        FIELDS(AbilityAnimName, AbilityAnimWrapMode, MoveAnimWrapMode, MoveAninName));

void ActiveShipAbility_Animation::OnFirstFrame() {
    // This override replaces the base version, so it must start the first cooldown itself.
    StartCooldown();
    const ClipPlayer* clips = ShipComponent ? ShipComponent->ShipAnimationComponent.Get() : nullptr;
    // A clip of 2 seconds gives a Wait of 2.5.
    Wait = GetAnimationTime(clips, AbilityAnimName) + SettleTime;
}

Routine ActiveShipAbility_Animation::FireAbilityCallback() {
    // The cooldown runs during the clip, not after it.
    co_await ActiveShipAbility::FireAbilityCallback();
    ShipComponent->PlayAnimation(AbilityAnimName, 1, AbilityAnimWrapMode);
    co_await Seconds(Wait);
    ShipComponent->PlayAnimation(MoveAninName, 1, MoveAnimWrapMode);
}

ShipAnimControllerBase* ActiveShipAbility_Animation::Controller() const {
    // Searched for on first need and then kept, since GetStats may come before any frame has run.
    if (!AnimController && Self().ChildCount() > 0)
        AnimController = Self().Child(0).GetInChildren<ShipAnimControllerBase>(Inactive::Include);
    return AnimController.Get();
}

std::vector<AbilityStatInfo> ActiveShipAbility_Animation::GetStats() const {
    std::vector<AbilityStatInfo> stats{CooldownStat()};
    if (ShipAnimControllerBase* controller = Controller()) {
        // The controller gets its ability before it is asked for figures.
        controller->Init(const_cast<ActiveShipAbility_Animation&>(*this));
        std::ranges::copy(controller->GetAbilityStats(), std::back_inserter(stats));
    }
    return stats;
}

} // namespace skerrow
