/*
 * Builds the row of tiers, keeps its visuals in step with the saved pass, and scrolls it to the
 * current tier. PopulateGrid makes one widget per season tier, and the updates find a widget by
 * its tier index. On opening, InitScrollView rewinds the row and blocks dragging,
 * ScrollToCurrentTier starts the scroll, and dragging comes back once the scroll has ended.
 */
#include "game/progression/battlepass/UIBattlePassMenu.h"

#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/layout/Arrangement.h"
#include "engine/ui/layout/ScrollView.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/UIBattlePassTier.h"

namespace skerrow {

using namespace BattlePass;

namespace {

// The longest frame time, in seconds, that one scroll step counts, so that a hitch does not make
// the row jump.
constexpr float MaxScrollStep = 0.02f;

} // namespace

void UIBattlePassMenu::PopulateGrid() {
    if (!Grid || !Tier || !Season())
        return;
    DestroyChildren(Grid->Self());
    // The old widgets have just been destroyed; the list is refilled in tier order so that
    // tiers[i] stays the widget of tier i.
    tiers.clear();
    const Ref<BattlePassSeason> season = Season();
    for (int i = 0; i < CountOf(season->Tiers); ++i) {
        SceneObject& row = AddWidgetChild(Grid->Self(), Tier->Self());
        row.SetActive(true);
        const Ref<UIBattlePassTier> tier = row.Get<UIBattlePassTier>();
        tier->Initialize(season->GetTierAt(i), i);
        tiers.push_back(tier);
    }
    if (TierExtender)
        AddWidgetChild(Grid->Self(), *TierExtender).SetActive(true);
    Grid->Reposition();
}

void UIBattlePassMenu::SetTierUI(int index) {
    if (index >= 0 && index < CountOf(tiers) && tiers[index])
        tiers[index]->SetUIElements();
}

void UIBattlePassMenu::SetAllTierUI() {
    for (int i = 0; i < CountOf(tiers); ++i)
        SetTierUI(i);
    SetProgressBar();
}

void UIBattlePassMenu::SetProgressBar() {
    if (!ProgressBar)
        return;
    const float value = GetProgressBarValue();
    if (value == ProgressBar->GetValue())
        return;
    ProgressBar->SetValue(value);
    for (const Ref<UIBattlePassTier>& tier : tiers)
        if (tier)
            tier->SetTierCircle();
}

void UIBattlePassMenu::UpdateTierRewards() {
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    if (!profile.PlayerShipsUpdated || !Season())
        return;
    for (const BattlePassTier& tier : Season()->Tiers) {
        const bool hasShip = tier.Free.RewardType == E_BATTLE_PASS_REWARD_TYPE::SHIP ||
                             tier.Paid.RewardType == E_BATTLE_PASS_REWARD_TYPE::SHIP;
        // Past the current index, with tier 0 let in while the index is still 0: at index 4 this
        // means tier 5 and up.
        const bool ahead = tier.Tier > TierIndex() || (tier.Tier == 0 && TierIndex() == 0);
        if (hasShip && ahead && tier.Tier < CountOf(tiers) && tiers[tier.Tier])
            tiers[tier.Tier]->Initialize(tier, tier.Tier);
    }
}

// Scrolling.

float UIBattlePassMenu::ScrollTarget(int tierIndex) {
    // Tiers 0 to 5 need no scroll; 6 gives 1/15, 19 gives 14/15, and from 20 on the row is at its
    // end.
    if (tierIndex < 6)
        return 0;
    if (tierIndex < 20)
        return static_cast<float>(tierIndex - 5) * SCROLL_MULT;
    return 1;
}

bool UIBattlePassMenu::GetIsOnRightSide(int tierIndex) const {
    constexpr int FirstScrolled = 5, LastScrolled = 21, End = 25;
    constexpr float Step = 0.04f;
    int place = 0;
    // Places count in steps of 0.04: tier 5 gives 5 - 4 + 1 = 2, or 0.08, and tier 18 gives 20, or
    // 0.8. Tier 20 would give 22 and is moved to the end, 1. Tiers below 5 stay at place 0, for
    // which the answer is false.
    if (tierIndex > LastScrolled)
        place = End;
    else if (tierIndex >= FirstScrolled)
        place = tierIndex - 4 + tierIndex / 3;
    if (place >= LastScrolled + 1)
        place = End;
    const float share = static_cast<float>(place) * Step;
    const float scrolled = ScrollSlider ? ScrollSlider->GetValue() : 0;
    Log::Info("Tier pos value 0-1: {}, Scroll value 0-1: {}", share, scrolled);
    return share > 0 && share >= scrolled;
}

void UIBattlePassMenu::InitScrollView() {
    if (ScrollSlider)
        ScrollSlider->SetValue(0);
    if (DragScrollView)
        DragScrollView->SetEnabled(false);
    SetDragColliders(false);
}

void UIBattlePassMenu::SetDragColliders(bool enabled) {
    for (const Ref<UIBattlePassTier>& tier : tiers) {
        if (!tier)
            continue;
        if (enabled)
            tier->EnableDragColliders();
        else
            tier->DisableDragColliders();
    }
}

void UIBattlePassMenu::EnableDragging() {
    if (DragScrollView)
        DragScrollView->SetEnabled(true);
    SetDragColliders(true);
}

void UIBattlePassMenu::ScrollToCurrentTier() {
    Log::Info("Scrolling to this tier: {}", TierIndex());
    const float target = ScrollTarget(TierIndex());
    Log::Info("Scrolling to this value: {}", target);
    // An inactive menu starts no scroll; OnEnable asks again when the screen opens.
    if (Self().IsActiveInScene())
        scrollCoroutine = StartRoutine(ScrollToValue(target));
}

Routine UIBattlePassMenu::ScrollToValue(float target) {
    // The rewind has already left the row at 0, so dragging can open at once.
    if (target <= 0 || !ScrollSlider) {
        EnableDragging();
        co_return;
    }
    while (ScrollSlider && ScrollSlider->GetValue() < target) {
        // Real time is used because the menu pauses the game. At speed 1, a frame at 60 Hz moves
        // the row about 0.017 and a half-second hitch just 0.02.
        ScrollSlider->SetValue(ScrollSlider->GetValue() +
                               ScrollSpeed * std::clamp(Time::RealDelta(), 0.0f, MaxScrollStep));
        co_await NextFrame();
    }
    // The last step may overshoot, so the slider is set to the exact target.
    if (ScrollSlider)
        ScrollSlider->SetValue(target);
    Log::Info("Finished scrolling battle pass tiers");
    EnableDragging();
}

} // namespace skerrow
