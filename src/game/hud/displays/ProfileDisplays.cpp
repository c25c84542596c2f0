/*
 * Shows values of the loaded profile in the HUD and menus: experience, level, ship frame and,
 * beside them, the game's version. The components subscribe to GameManager's events when created
 * and also refresh when enabled, which catches up on changes that they skipped while the HUD was
 * not showing. Experience and level changes run as routines, since their steps are spread over
 * time. The experience component also offers a tutorial window from the same event that moves its
 * bar, and unsubscribes that part once it is done.
 */
#include "game/hud/displays/ProfileDisplays.h"

#include "engine/animation/ClipMachine.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/data/Version.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {

namespace {

constexpr float XPTweenTime = 0.5f;
/// At level 1, the experience at which its tutorial opens.
constexpr int TutorialXP = 200;

std::string XPTextOf(const PlayerProfile& profile) {
    return fmt::format("{}/{}", profile.PlayerXP, profile.PlayerMaxXP);
}

// The floor of 1 prevents a division by zero when the profile has no maximum yet. For example, 50
// of 200 gives 0.25.
float XPShareOf(const PlayerProfile& profile) {
    return static_cast<float>(profile.PlayerXP) / std::max(profile.PlayerMaxXP, 1);
}

} // namespace

REFLECT(UIUpdateXP, Component, FIELDS(XPBar, XPText));
REFLECT(UIUpdateLevel, Component, FIELDS(LevelText, LevelAnimator));
REFLECT(UIUpdatePoints, Component, FIELDS(PointsText));
REFLECT(UIUpdateShipFrame, Component, FIELDS(ShipTexture, Level10Texture, Level20Texture, Level30Texture));
REFLECT(UIUpdateVersionText, Component, FIELDS(VersionText));

Ref<PlayerProfile> ProfileToDisplay() {
    if (!PlayerProfile::LoadedProfile)
        BrinkoDebug::Log("Player profile is null!");
    return PlayerProfile::LoadedProfile;
}

void UIUpdateXP::OnCreate() {
    GameManager::OnXPUpdated.Add(this, &UIUpdateXP::UpdateXPText);
    // A separate handler for the same event, so that StopOfferingTutorial can remove it and leave
    // the bar's updates in place.
    GameManager::OnXPUpdated.Add(this, &UIUpdateXP::ShowXPTutorial);
    GameManager::OnBeginPlay.Add(this, &UIUpdateXP::InitXP);
}

void UIUpdateXP::InitXP() {
    if (const Ref<PlayerProfile> profile = ProfileToDisplay()) {
        // A fill tween still running would overwrite the fill set below, so it has to go first.
        DestroyComponent<FillTween>(XPBar->Self());
        XPText->Text = XPTextOf(*profile);
        XPBar->Fill = XPShareOf(*profile);
    }
}

void UIUpdateXP::UpdateXPText(bool didLevelUp) {
    // With the HUD inactive nothing is animated; InitXP sets the values outright when play begins
    // or the component is enabled.
    if (PlayerProfile::LoadedProfile && InGameHUD::Instance && InGameHUD::Instance->IsHUDActive())
        StartRoutine(AnimateXP(didLevelUp));
}

Routine UIUpdateXP::AnimateXP(bool didLevelUp) {
    XPText->Text = XPTextOf(*PlayerProfile::LoadedProfile);
    // A level-up takes two stages: the bar runs to its full end, drops to empty, then fills to the
    // share in the new level. Without the wait the second tween would start before the first had
    // been seen.
    if (didLevelUp) {
        FillTween::Start(XPBar->Self(), XPTweenTime, 1);
        co_await Seconds(XPTweenTime);
        XPBar->Fill = 0;
        // Read again after the wait, as more experience may have arrived in that half second.
        XPText->Text = XPTextOf(*PlayerProfile::LoadedProfile);
    }
    FillTween::Start(XPBar->Self(), XPTweenTime, XPShareOf(*PlayerProfile::LoadedProfile));
}

void UIUpdateXP::ShowXPTutorial() {
    PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile)
        return;
    if (profile->HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::XP)) {
        StopOfferingTutorial();
    } else if (profile->PlayerLevel > 1 || profile->PlayerXP >= TutorialXP) {
        BrinkoDebug::Log("Spawning tutorial window xp tutorial");
        profile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::XP, {this, &UIUpdateXP::StopOfferingTutorial});
    }
}

void UIUpdateXP::StopOfferingTutorial() {
    GameManager::OnXPUpdated.Remove(this, &UIUpdateXP::ShowXPTutorial);
}

void UIUpdateLevel::OnCreate() {
    GameManager::OnPlayerDidLevelUp.Add(this, &UIUpdateLevel::UpdatePlayerLevelText);
    GameManager::OnPlayerSpawned.Add(this, &UIUpdateLevel::ShowLevel);
}

void UIUpdateLevel::ShowLevel() {
    if (const Ref<PlayerProfile> profile = ProfileToDisplay())
        LevelText->Text = std::to_string(profile->PlayerLevel);
}

void UIUpdateLevel::UpdatePlayerLevelText() {
    if (!PlayerProfile::LoadedProfile)
        BrinkoDebug::Log("UIUpdateLevel.UpdatePlayerLevelText: Player profile is null!");
    else if (InGameHUD::Instance && InGameHUD::Instance->Panel_HUD->IsLive())
        StartRoutine(Celebrate());
}

Routine UIUpdateLevel::Celebrate() {
    // The number and the trigger both wait until the pause is over, so that they change together
    // in view of the player.
    co_await GameManager::WhilePaused();
    ShowLevel();
    if (LevelAnimator)
        LevelAnimator->SetTrigger(LEVEL_UP_TRIGGER_NAME);
}

void UIUpdatePoints::OnCreate() {
    GameManager::OnPointsUpdated.Add(this, &UIUpdatePoints::UpdatePointsText);
}

void UIUpdatePoints::UpdatePointsText() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    // The points shown are the profile's experience, without the maximum that UIUpdateXP adds.
    PointsText->Text = profile ? std::to_string(profile->PlayerXP) : "NO PROFILE";
}

void UIUpdateShipFrame::OnCreate() {
    GameManager::OnPlayerDidLevelUp.Add(this, &UIUpdateShipFrame::UpdateShipFrame);
    GameManager::OnPlayerSpawned.Add(this, &UIUpdateShipFrame::UpdateShipFrame);
}

void UIUpdateShipFrame::UpdateShipFrame() {
    // Without a profile the frame is that of level 1. Levels up to 9 take the first picture, 10 to
    // 19 the second, and 20 and above the third.
    const int level = PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerLevel : 1;
    ShipTexture->Image = level < 10 ? Level10Texture : level < 20 ? Level20Texture : Level30Texture;
}

void UIUpdateVersionText::OnEnable() {
    // Looked up on the first enabling only, then kept in the field.
    if (!VersionText)
        VersionText = Self().Require<Label>();
    VersionText->Text = fmt::format("Beta Version {}", GameVersion());
}

} // namespace skerrow
