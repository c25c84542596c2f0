/*
 * Runs the cove's talk and its detours to the dabloon tutorial and upgrades. Setup writes the
 * hint, announces the opening and activates the object; OnEnable then pauses the game, takes the
 * sailing controls away and starts the cove's music. OnDisable returns the controls and the music,
 * but unpausing is left to CloseMenu, because the menu is also disabled while the upgrades are
 * open. IsUnderUpgrades tells the two cases apart.
 */
#include "game/screens/story/UIPiratesCoveMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/GraphicWindowType.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

constexpr float MusicTransition = 1;

} // namespace

REFLECT(UIPiratesCoveMenu, Component,
        FIELDS(DabloonTutorialButton, DabloonUpgradeButton, backButton, hintText, hintIcon, ShowDabloonUpgradeButton),
        OPERATIONS(ShowDabloonTutorial, OpenDabloonUpgradeMenu));

void UIPiratesCoveMenu::OnCreate() {
    if (backButton)
        backButton->Clicked.Set(this, [this] { CloseMenu(true); });
    if (DabloonTutorialButton)
        DabloonTutorialButton->Clicked.Set(this, &UIPiratesCoveMenu::ShowDabloonTutorial);
    if (DabloonUpgradeButton)
        DabloonUpgradeButton->Clicked.Set(this, &UIPiratesCoveMenu::OpenDabloonUpgradeMenu);
}

void UIPiratesCoveMenu::OnEnable() {
    GameManager::TogglePause(true);
    if (InGameHUD* hud = InGameHUD::Instance)
        hud->ToggleSailingControls(false);
    // Back from the upgrades, the sea's tune is still the one to return to, not the upgrades' own.
    const bool remember = !std::exchange(IsUnderUpgrades, false);
    // The exchange above has already cleared the flag, so it covers a single return: the next time
    // the menu is hidden by CloseMenu, OnDisable finds it false and resumes the music.
    BrinkoAudioManager::BGMManager->PauseBGM(false, false);
    PlayMusicTrack(E_GAME_MUSIC::STORY_GIVER_SKULL, MusicTransition, remember);
    BrinkoAnalyticsManager::ScreenVisit("PiratesCoveMenu");
    UpdateButtons();
    if (ShowDabloonUpgradeButton && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::DABLOONS_UPGRADE);
}

void UIPiratesCoveMenu::OnDisable() {
    if (InGameHUD* hud = InGameHUD::Instance)
        hud->ToggleSailingControls(true);
    if (BrinkoAudioManager::BGMManager && !IsUnderUpgrades)
        BrinkoAudioManager::BGMManager->UnPauseBGM(false);
}

void UIPiratesCoveMenu::UpdateButtons() {
    // The tutorial is offered only until the profile records its window as shown, and not at all
    // without a profile.
    if (DabloonTutorialButton)
        DabloonTutorialButton->Self().SetActive(
            PlayerProfile::LoadedProfile &&
            !PlayerProfile::LoadedProfile->HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::DABLOONS));
    if (DabloonUpgradeButton)
        DabloonUpgradeButton->Self().SetActive(ShowDabloonUpgradeButton);
}

void UIPiratesCoveMenu::Setup(bool showStoryText, const std::string& hint) {
    const Ref<StoryMission> chapter =
        MissionManager::Instance ? MissionManager::Instance->GetLoadedStoryMission() : nullptr;
    // Falls back on the hint when no chapter is loaded. An empty hint still counts as one and
    // blanks the text, unlike a missing optional, which leaves it.
    Setup(showStoryText && chapter ? chapter->GetDescription() : hint);
}

void UIPiratesCoveMenu::Setup(std::optional<std::string> hint) {
    SetupInfo(std::nullopt, std::move(hint));
    // Raised before the menu is activated, so listeners act ahead of OnEnable when it was hidden.
    OnPirateCoveMenuOpened.Raise();
    Self().SetActive(true);
    // Repeated here so that the buttons are also right when the menu was already showing, as it is
    // when the tutorial closes.
    UpdateButtons();
}

void UIPiratesCoveMenu::SetupInfo(std::optional<std::string> iconSpriteName, std::optional<std::string> hint) {
    // A missing hint leaves the icon alone too, even if an icon name was given.
    if (!hint)
        return;
    if (hintIcon)
        hintIcon->Image = iconSpriteName.value_or(std::string(DefaultHintIcon));
    if (hintText)
        hintText->Text = *hint;
}

void UIPiratesCoveMenu::ShowDabloonTutorial() {
    PlayButtonPush();
    // The callback sets the menu up again without a hint: the text stays, but the opened event is
    // raised once more and the buttons are refreshed.
    UIModalWindow_WithGraphic::OpenWindow(E_GRAPHIC_WINDOW_TYPE::DABLOONS, false,
                                          {this, [this] { Setup(std::optional<std::string>()); }}, true);
    if (DabloonTutorialButton)
        DabloonTutorialButton->Self().SetActive(false);
}

void UIPiratesCoveMenu::OpenDabloonUpgradeMenu() {
    PlayButtonPush();
    // Must be set before the menu is hidden, because OnDisable reads it to leave the sea's music
    // paused.
    IsUnderUpgrades = true;
    Self().SetActive(false);
    if (InGameHUD::Instance)
        InGameHUD::Instance->OpenDabloonMenu({this, [this] { Self().SetActive(true); }});
}

void UIPiratesCoveMenu::CloseMenu(bool playButtonPush) {
    if (playButtonPush)
        PlayButtonPush();
    // Listeners hear of the closing while the menu is still active and the game still paused.
    if (MissionManager::Instance)
        MissionManager::Instance->OnPiratesCoveMenuClosed.Raise();
    Self().SetActive(false);
    GameManager::TogglePause(false);
}

} // namespace skerrow
