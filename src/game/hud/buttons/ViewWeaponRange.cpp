/*
 * Gives an aggroed unit a follow button that toggles range rings, one for each of its attacks. The
 * button and the rings are pooled and held here until OnUnaggroed, which a kill also calls,
 * returns them.
 */
#include "game/hud/buttons/ViewWeaponRange.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/buttons/UIFollowButton.h"
#include "game/items/ItemRangeIndicator.h"

namespace skerrow {

REFLECT(ViewWeaponRange, Component, OPERATIONS(OnAggroed, OnUnaggroed, ToggleWeaponRanges));

void ViewWeaponRange::OnCreate() {
    Entity = Self().Require<BrinkoAIEntity>();
    Entity->OnKill().Add(this, &ViewWeaponRange::OnUnaggroed);
}

void ViewWeaponRange::OnDestroy() {
    // The button hangs among the HUD's children, so it is left alone when the HUD is going too.
    if (InGameHUD::Instance && !InGameHUD::Instance->Self().IsDoomed())
        StashButton();
}

void ViewWeaponRange::OnAggroed() {
    // A second aggro in a row would otherwise overwrite the reference to the first button, which
    // would then never be returned.
    StashButton();
    FollowButton = UIFollowButton::GetFollowButton(&Self(), {this, &ViewWeaponRange::ToggleWeaponRanges});
}

void ViewWeaponRange::OnUnaggroed() {
    // Without this, the first click after the next aggro would count as hiding.
    ShowState = false;
    StashRangeIndicator();
    StashButton();
}

void ViewWeaponRange::ToggleWeaponRanges() {
    ShowState = !ShowState;
    if (ShowState)
        ShowWeaponRanges();
    else
        HideWeaponRanges();
}

void ViewWeaponRange::ShowWeaponRanges() {
    // Showing twice must not stack a second set of rings on the first.
    StashRangeIndicator();
    for (const auto& attack : Entity->AttackBehaviors) {
        const auto ring =
            BrinkoObjectManager::Instance->GetWorldSprite<ItemRangeIndicator>(E_WORLD_SPRITE::RANGE_INDICATOR_CIRCLE);
        // Rings placed before the pool ran out are already in the list, so they are still returned
        // later.
        if (!ring)
            return;
        ring->Self().SetParent(&Self());
        // Set in world space after the parenting, so that the ring lies on the water whatever the
        // unit's own height.
        ring->Self().SetPosition(WaterLevel(Self().Position()));
        ring->SetRange(attack->AttackRange);
        ring->Self().SetActive(true);
        RangeIndicators.push_back(ring);
    }
}

void ViewWeaponRange::StashRangeIndicator() {
    for (const Ref<ItemRangeIndicator>& ring : std::exchange(RangeIndicators, {}))
        Stash(ring);
}

void ViewWeaponRange::StashButton() {
    Stash(std::exchange(FollowButton, nullptr));
}

} // namespace skerrow
