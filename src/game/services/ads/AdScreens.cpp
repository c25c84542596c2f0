/*
 * Runs the countdown that replaces a real ad and shows the player's stock of ad skips. The
 * countdown silences the music while it is enabled, and both running out and skipping end in
 * OnUpdate, which destroys the screen and calls OnFinished. The skip counter reads the loaded
 * profile when enabled and then follows the inventory's change event.
 */
#include "game/services/ads/AdScreens.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/controls/Button.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIFakeAdScreen, Component, FIELDS(Duration, SkipButtonDelay, TimerText));
REFLECT(UIDisplayRewardedAdSkips, Component, FIELDS(CountText, CountHolder, ShouldHideWhenZero));

void UIFakeAdScreen::OnCreate() {
    ProgressBar = TryGetComponentInChildren<skerrow::ProgressBar>(Self());
    SkipButton = TryGetComponentInChildren<Button>(Self());
    SkipButton->Self().SetActive(false);
    SkipButton->Clicked.Add(this, [this] {
        BrinkoAudioManager::SFXManager->PlayButtonPush();
        // Only empties the clock. The next update sees zero and finishes exactly as if the time
        // had run out.
        CurrentTime = 0;
    });
    CurrentTime = Duration;
}

void UIFakeAdScreen::OnEnable() {
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->SetBGMVolume(0);
}

void UIFakeAdScreen::OnDisable() {
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->ResetBGMVolume();
}

void UIFakeAdScreen::OnFirstFrame() {
    CallAfter(SkipButtonDelay, {this, [this] { SkipButton->Self().SetActive(true); }});
}

void UIFakeAdScreen::OnUpdate() {
    // Clamped so that neither text nor bar goes below zero. With a Duration of 10 and 2.5 seconds
    // left, they show "2.5" and 0.25.
    CurrentTime = std::max(CurrentTime - Time::Delta(), 0.f);
    TimerText->Text = fmt::format("{:.1f}", CurrentTime);
    ProgressBar->SetValue(CurrentTime / Duration);
    if (CurrentTime > 0)
        return;
    Destroy(Self());
    // The callback is taken out of the field before it runs, so this screen cannot hand it out
    // twice.
    std::exchange(OnFinished, nullptr)();
}

void UIDisplayRewardedAdSkips::OnEnable() {
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    ShowCount(profile ? profile->PlayerInventory.NumRewardAdSkips : 0);
    if (profile)
        profile->PlayerInventory.OnRewardedAdSkipsChangedEvent.Add(this, &UIDisplayRewardedAdSkips::ShowCount);
}

void UIDisplayRewardedAdSkips::OnDisable() {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->PlayerInventory.OnRewardedAdSkipsChangedEvent.RemoveAll(this);
}

void UIDisplayRewardedAdSkips::ShowCount(int count) {
    CountHolder->SetActive(count > 0);
    CountText->Text = count > 0 ? std::to_string(count) : "";
    // Hides the children and not the object itself, so that this component stays enabled and still
    // hears of the next skip gained.
    if (ShouldHideWhenZero)
        SetChildrenActive(Self(), count > 0);
}

} // namespace skerrow
