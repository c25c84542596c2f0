/*
 * Runs the story's menu in one of two guises: the fishing background offers upgrades and fleet
 * repair, any other offers a bounty reduction. Setup chooses text, buttons, picture and music and
 * then activates the object; OnEnable pauses the game and OnDisable resumes it. The detour to the
 * upgrades hides the menu without closing it: doDisable is false meanwhile, so OnDisable leaves
 * the game paused until ReturnToMenu shows the menu again. CurrBackground keeps Setup's choice, so
 * that OnEnable can restart the music on the way back.
 */
#include "game/screens/story/UIStoryMissionMenu.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/data/TimedActions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Texts.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/tutorial/ToolTipType.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/UINotifyDailyQuestProgress.h"
#include "game/screens/HealthWindowSettings.h"
#include "game/screens/UIConfirmationWindow_Health.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

namespace {

constexpr float MusicTransition = 0.5f;
constexpr float BountyReductionDelay = 1;

} // namespace

REFLECT_RECORD(UIStoryMissionMenu::BackgroundData, FIELDS(Background, Music, BackgroundTexture));
REFLECT(UIStoryMissionMenu, Component,
        FIELDS(BGTexture, Background, CloseButton, UpgradeButton, RepairFleetButton, ReduceBountyButton, PortraitSprite,
               InformationText, FleetPanel, Btn_SlightRepair, Btn_StandardRepair, Btn_LargeRepair,
               FleetHealthSettingsSlight, FleetHealthSettingsStandard, FleetHealthSettingsLarge, Btn_CloseFleetPanel,
               ShowDabloonUpgradeButton),
        OPERATIONS(OpenUpgradeMenu, ReturnToMenu, OpenFleetRepairPanel, CloseFleetPanel, ReduceBounty, CloseMenu));

void UIStoryMissionMenu::OnCreate() {
    const auto bind = [this](const Ref<Button>& button, void (UIStoryMissionMenu::*action)()) {
        if (button)
            button->Clicked.Set(this, action);
    };
    bind(CloseButton, &UIStoryMissionMenu::CloseMenu);
    bind(UpgradeButton, &UIStoryMissionMenu::OpenUpgradeMenu);
    bind(RepairFleetButton, &UIStoryMissionMenu::OpenFleetRepairPanel);
    bind(ReduceBountyButton, &UIStoryMissionMenu::ReduceBounty);
    bind(Btn_CloseFleetPanel, &UIStoryMissionMenu::CloseFleetPanel);
    const auto bindRepair = [this](const Ref<Button>& button, const Ref<HealthWindowSettings>& settings) {
        if (!button)
            return;
        // Captures its own copy of the settings reference, as the parameter is gone by the time of
        // a click.
        button->Clicked.Set(this, [this, settings] { OpenRepairFleetConfirmation(settings.Get()); });
        // Each offer shows its price, as the harbour's do, so that the three can be weighed before one is opened.
        if (Label* caption = settings ? button->Self().GetInChildren<Label>(Inactive::Include) : nullptr)
            caption->Text = fmt::format(
                "{}   {}", settings->Name(),
                BrinkoStatics::GetCurrencyIcon(E_SPRITE_INDEX::GOLD, std::to_string(settings->Cost()), false));
    };
    bindRepair(Btn_SlightRepair, FleetHealthSettingsSlight);
    bindRepair(Btn_StandardRepair, FleetHealthSettingsStandard);
    bindRepair(Btn_LargeRepair, FleetHealthSettingsLarge);
    // Starts closed however the layout left it.
    if (FleetPanel)
        FleetPanel->SetActive(false);
}

void UIStoryMissionMenu::Setup(const std::string& portraitSpriteName, E_BACKGROUND_TYPE background,
                               bool shouldShowMissionText, const std::string& customMessage) {
    std::string message = customMessage;
    const Ref<StoryMission> chapter =
        MissionManager::Instance ? MissionManager::Instance->GetLoadedStoryMission() : nullptr;
    // A custom message wins over the chapter. Otherwise the chapter gives its description or a
    // random hint; with no chapter loaded the text is left empty.
    if (chapter && message.empty())
        message = shouldShowMissionText ? chapter->GetDescription() : chapter->GetRandomHint();
    if (InformationText)
        InformationText->Text = message;

    const bool fishing = background == E_BACKGROUND_TYPE::FISHING;
    if (UpgradeButton)
        UpgradeButton->Self().SetActive(fishing && ShowDabloonUpgradeButton);
    if (RepairFleetButton)
        RepairFleetButton->Self().SetActive(fishing);
    if (ReduceBountyButton)
        ReduceBountyButton->Self().SetActive(!fishing);

    // A background without an entry gets a default BackgroundData, so nothing stays from an
    // earlier Setup. This has to be settled before the menu is activated below, because OnEnable
    // reads the music from it.
    const auto found = std::ranges::find(Background, background, &BackgroundData::Background);
    CurrBackground = found != Background.end() ? *found : BackgroundData();
    if (BGTexture)
        BGTexture->Image = CurrBackground.BackgroundTexture;
    PlayMusicTrack(CurrBackground.Music, MusicTransition, true);
    if (PortraitSprite)
        PortraitSprite->Image = portraitSpriteName;

    Self().SetActive(true);
    // Comes after the activation because OnEnable switches HUD_WantedBar on whatever the
    // background is.
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleBountyBar(!fishing);
    if (fishing && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::DABLOONS_FLEET_REPAIR);
    // Raised last, so listeners find the menu filled and showing.
    if (MissionManager::Instance)
        MissionManager::Instance->OnStoryMenuOpened.Raise();
}

void UIStoryMissionMenu::OnEnable() {
    GameManager::TogglePause(true);
    if (InGameHUD* hud = InGameHUD::Instance)
        hud->ToggleSailingControls(false);
    BrinkoAnalyticsManager::ScreenVisit("StoryMenu");
    if (InGameHUD::Instance && InGameHUD::Instance->HUD_WantedBar)
        InGameHUD::Instance->HUD_WantedBar->SetActive(true);
    LiftWantedBar(true);
    // With no music chosen, whatever is playing is left alone.
    if (CurrBackground.Music != E_GAME_MUSIC::NONE) {
        // Back from the upgrades, the tune remembered at the opening is still the one to return to.
        BrinkoAudioManager::BGMManager->StopBGM();
        PlayMusicTrack(CurrBackground.Music, MusicTransition, !IsReturningFromUpgrades);
    }
}

void UIStoryMissionMenu::OnDisable() {
    // The bar goes back to its place on every hiding, also on the way to the upgrades. What
    // follows the test of doDisable happens only when the menu really closes.
    LiftWantedBar(false);
    if (!doDisable)
        return;
    GameManager::TogglePause(false);
    if (InGameHUD* hud = InGameHUD::Instance)
        hud->ToggleSailingControls(true);
    if (InGameHUD::Instance && InGameHUD::Instance->DailyQuestHud)
        InGameHUD::Instance->DailyQuestHud->Self().SetActive(true);
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->UnPauseBGM(false);
}

void UIStoryMissionMenu::LiftWantedBar(bool lift) {
    const InGameHUD* hud = InGameHUD::Instance;
    const Panel* menu = Self().Get<Panel>();
    Panel* bar = hud && hud->HUD_WantedBar ? hud->HUD_WantedBar->Get<Widget>()->ParentPanel() : nullptr;
    if (!menu || !bar)
        return;
    // Zero is the bar's resting depth, so this line alone is the whole of lowering it, and lifting
    // starts from it.
    bar->Depth = 0;
    if (!lift)
        return;
    // Depths add up from panel to panel, so the bar's own is what takes it from its parent's place to just over the
    // menu. The menu has just been shown and has no place of its own yet; the panels above both have.
    const auto placeOf = [](const Panel* panel) { return panel ? panel->Order().PanelDepth : 0; };
    // Say the menu's parent is at 10, the menu's own depth is 5 and the bar's parent is at 3. The
    // bar gets 10 + 5 + 1 - 3 = 13, which puts it at 3 + 13 = 16, one above the menu's 15. A
    // missing parent counts as 0.
    bar->Depth = placeOf(menu->ParentPanel()) + menu->Depth + 1 - placeOf(bar->ParentPanel());
}

// Covers just the two buttons that lead out of the menu; repair and bounty stay as they are.
void UIStoryMissionMenu::SetButtonsEnabled(bool enabled) {
    if (UpgradeButton)
        UpgradeButton->SetAvailable(enabled);
    if (CloseButton)
        CloseButton->SetAvailable(enabled);
}

void UIStoryMissionMenu::BlockButtons() {
    SetButtonsEnabled(false);
}

void UIStoryMissionMenu::OpenUpgradeMenu() {
    BlockButtons();
    // Has to be cleared before the menu is hidden, or OnDisable would unpause the game and bring
    // the sailing controls back under the upgrades.
    doDisable = false;
    if (InGameHUD::Instance)
        InGameHUD::Instance->OpenDabloonMenu({this, &UIStoryMissionMenu::ReturnToMenu});
    Self().SetActive(false);
}

void UIStoryMissionMenu::ReturnToMenu() {
    doDisable = true;
    // True only around the activation, whose OnEnable reads it to play the music without
    // remembering the current track. Left set, it would make the next real opening skip the
    // remembering too.
    IsReturningFromUpgrades = true;
    Self().SetActive(true);
    IsReturningFromUpgrades = false;
    // Undoes the BlockButtons of OpenUpgradeMenu; without it the menu would come back with no way
    // to close it.
    SetButtonsEnabled(true);
}

void UIStoryMissionMenu::OpenFleetRepairPanel() {
    PlayButtonPush();
    if (FleetPanel)
        FleetPanel->SetActive(true);
}

void UIStoryMissionMenu::CloseFleetPanel() {
    if (FleetPanel)
        FleetPanel->SetActive(false);
}

void UIStoryMissionMenu::OpenRepairFleetConfirmation(HealthWindowSettings* settings) {
    PlayButtonPush();
    // The panel closes even when the offer has no settings; then no confirmation opens.
    CloseFleetPanel();
    if (settings)
        UIConfirmationWindow_Health_Game::OpenWindow(*settings);
}

void UIStoryMissionMenu::ReduceBounty() {
    PlayButtonPush();
    if (!BrinkoAdManager::Instance)
        return;
    // Nothing is reduced at the press. The callback given to the ad starts a delay of
    // BountyReductionDelay, one second, and the bounty manager is looked up only when that has
    // passed.
    BrinkoAdManager::Instance->StartShowRewardAd({this, [this] {
                                                      InvokeUnpauseable(
                                                          this,
                                                          [] {
                                                              if (GameManager::BOUNTY_MANAGER)
                                                                  GameManager::BOUNTY_MANAGER->ReduceBounty();
                                                          },
                                                          BountyReductionDelay);
                                                  }});
}

void UIStoryMissionMenu::CloseMenu() {
    PlayButtonPush();
    // Hiding runs OnDisable with doDisable true, so the game is running again and the sailing
    // controls are back by the time listeners hear of the closing.
    Self().SetActive(false);
    if (MissionManager::Instance)
        MissionManager::Instance->OnStoryMenuClosed.Raise();
}

} // namespace skerrow
