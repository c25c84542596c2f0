/*
 * Drives the button that opens the battle pass menu and shows a badge and glow while a reward is
 * waiting. CheckForRewards makes the decision on creation, on enabling and whenever rank is added,
 * then switches the notification on or off. Closing the menu switches it off directly. The badge,
 * the glow and the button itself are optional, and each is checked before use.
 */
#include "game/progression/battlepass/UIBattlePassButton.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "game/core/data/TimedActions.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/UIBattlePassMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

using namespace BattlePass;

REFLECT(UIBattlePassButton, Component, FIELDS(NotificationUI, GlowUI), OPERATIONS(OpenBattlePass, CheckForRewards));

namespace {

constexpr float NotifyDelay = 1;

} // namespace

void UIBattlePassButton::OnCreate() {
    if (const auto button = Self().Get<Button>())
        button->Clicked.Add(this, &UIBattlePassButton::OpenBattlePass);
    if (NotificationUI)
        NotificationUI->SetActive(false);
    CheckForRewards();
}

// Subscriptions made here are removed in OnDisable, so a disabled button does not react. The check
// at the end catches up on rank gained while it was disabled.
void UIBattlePassButton::OnEnable() {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->SavedBattlePass.OnRankAdded.Add(this, &UIBattlePassButton::CheckForRewards);
    UIBattlePassMenu::OnBattlePassMenuClose.Add(this, &UIBattlePassButton::DisableNotification);
    CheckForRewards();
}

void UIBattlePassButton::OnDisable() {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->SavedBattlePass.OnRankAdded.Remove(this, &UIBattlePassButton::CheckForRewards);
    UIBattlePassMenu::OnBattlePassMenuClose.Remove(this, &UIBattlePassButton::DisableNotification);
}

// Looks at a single tier and only at its paid state; an unclaimed reward further back does not
// light the button.
void UIBattlePassButton::CheckForRewards() {
    Log::Info("Checking for rewards");
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    const Ref<BattlePassSeason> season = BattlePassSeason::Current();
    if (!profile || !season)
        return DisableNotification();
    const SavedBattlePassData& pass = profile->SavedBattlePass;
    // Steps back one from TierIndex and clamps: 5 gives 4, while 1 and 0 both give 0, so the index
    // never goes negative.
    const int tier = std::clamp(pass.TierIndex - 1, 0, UIBattlePassMenu::LastTier);
    // The size test must stay first, as it guards the TierRewardStates access at the end. If tier
    // 4 requires rank 40, a rank of 42 with PaidState Unlocked counts as waiting, and one of 39
    // does not.
    const bool waiting = tier < CountOf(pass.TierRewardStates) && pass.Rank >= season->GetTierAt(tier).RequiredRank &&
                         pass.TierRewardStates[tier].PaidState != RewardState::Claimed;
    if (waiting)
        EnableNotification();
    else
        DisableNotification();
}

void UIBattlePassButton::EnableNotification() {
    if (NotificationUI)
        NotificationUI->SetActive(true);
    if (GlowUI)
        GlowUI->SetActive(true);
    InvokePauseable(this, &UIBattlePassButton::PlayNotifySound, NotifyDelay);
    Log::Info("Rewards available");
}

void UIBattlePassButton::PlayNotifySound() {
    // Checked when the sound is due, not when it is scheduled, because the player may have opened
    // the menu during the delay.
    const Ref<UIBattlePassMenu> menu = UIBattlePassMenu::Instance();
    if (menu && menu->Self().IsActiveInScene())
        return;
    PlaySoundEffect(E_GAME_SFX::BATTLE_PASS_BUTTON_NOTIFY);
}

// Only hides the visuals; a sound already scheduled by EnableNotification is not cancelled here.
void UIBattlePassButton::DisableNotification() {
    if (NotificationUI)
        NotificationUI->SetActive(false);
    if (GlowUI)
        GlowUI->SetActive(false);
}

// The push sound plays even if no menu is found. Otherwise opening just means activating the
// menu's object.
void UIBattlePassButton::OpenBattlePass() {
    PlayButtonPush();
    const Ref<UIBattlePassMenu> menu = UIBattlePassMenu::Instance();
    if (!menu) {
        Log::Info("Couldn't Find battle pass menu object. Make sure menu is in scene and only 1.");
        return;
    }
    menu->Self().SetActive(true);
}

} // namespace skerrow
