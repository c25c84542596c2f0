/*
 * Sets the HUD up and reacts to the stages of a run. OnCreate publishes Instance and subscribes to
 * the game's events; OnFirstFrame then spawns the device's screens, searches again for those still
 * unset, hides the ones that must start closed and sets up the options and tabs. After that the
 * events lead: warmup starts the introduction or the log's lesson, a spawn refreshes health and
 * boosts, XP can unlock the rank button, and the end of play brings up the final panel.
 * OnLateUpdate moves bars and labels on unpaused frames.
 */
#include "game/hud/InGameHUD.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/debug/DebugButtons.h"
#include "game/hud/PlayerHealthContainer.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/bars/BossHealthbarAnimController.h"
#include "game/hud/bars/BountyAnimController.h"
#include "game/hud/bars/UIBountyBar.h"
#include "game/hud/bars/UIHealthbar.h"
#include "game/hud/displays/UIPlayerPerk.h"
#include "game/hud/tutorial/UICaptainsLog.h"
#include "game/hud/tutorial/UIIntroductionScreen.h"
#include "game/menus/gameover/UIGameOverScreen.h"
#include "game/menus/gameover/UIGameStats.h"
#include "game/menus/options/UIOptionsMenu.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/UINotifyDailyQuestProgress.h"
#include "game/progression/quests/UIQuestRewards.h"
#include "game/progression/rewards/UIOpenChest_Game.h"
#include "game/screens/UIUnlockLocaleButton.h"
#include "game/screens/shop/UIBuyItemsMenu.h"
#include "game/screens/story/UIDabloonUpgradeMenu.h"
#include "game/screens/story/UIPiratesCoveMenu.h"
#include "game/screens/story/UIStoryMissionMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

/// Either of these earns the pirate-rank button.
constexpr int PirateRankXP = 200;
constexpr int PirateRankLevel = 2;
constexpr float CaptainsLogTutorialDelay = 10;

// A reference that is already set wins over the search, and a screen that is not found leaves it
// empty.
template <class Screen>
void FindIfUnset(Ref<Screen>& screen, const SceneObject& hud) {
    if (!screen)
        screen = TryGetComponentInChildren<Screen>(hud);
}

/// The nearest panel that holds the screen, short of the HUD's own.
template <class Screen>
void FindPanelIfUnset(Ref<Panel>& panel, const SceneObject& hud) {
    const Ref<Screen> screen = TryGetComponentInChildren<Screen>(hud);
    if (panel || !screen)
        return;
    // The walk upwards can reach the HUD's own panel. Storing that one would make HideScreens
    // switch off the whole HUD instead of one screen.
    const Ref<Panel> found = TryGetComponentInParent<Panel>(screen->Self());
    if (found && &found->Self() != &hud)
        panel = found;
}

// An empty reference is passed over, because a HUD may lack any of these screens.
void HideIfPresent(Component* screen) {
    if (screen)
        screen->Self().SetActive(false);
}

} // namespace

REFLECT(InGameHUD, Component,
        FIELDS(MenuTab, Panel_ShopMenu, Panel_Options, Panel_EndGame, Panel_Stats, Panel_QuestRewards,
               Panel_DabloonMenu, Panel_PiratesCoveMenu, Panel_StoryMissionMenu, DailyQuestHud, UnlockLocaleButton,
               DeviceMenusToSpawn, IntroductionScreenPrefab, WideBossHealthbarPrefab, NarrowBossHealthbarPrefab,
               Panel_HUD, UICam, UI3DCam, BossHealthbarAnimator, HuntersPanel, HudInfo, HUD_WantedBar,
               FollowBtnsContainer, SpecialButtonGrid, MinimapHolderGo, ShipWheelsGo, Btn_TurnLeft, Btn_TurnRight,
               Btn_PirateRank, AbilityEventTrigger, AbilityTexture, AbilityCooldown, AbilityGlow, AbilityGlowAlphaTween,
               BountyContainer, BountyBar, WantedSprite, WantedSpritesParent, PerkContainer, HealthbarContainer,
               LabelContainer, TestButtons, HealthbarHeight, HealthShieldBarTweenTime, IsShopInRange),
        OPERATIONS(PauseGame, TogglePause, ToggleMap, CloseMap, ToggleCaptainsLog, OpenServicesMenu,
                   OpenPlayerInventoryMenu, GoToServicesMenu, GoToShopMenu, CloseInventoryMenu, OpenBuyItemsMenu,
                   CloseBuyItemsMenu, CloseTabMenus, OpenCartographerMenu, ShowRewardsFromChestMenu, ShowCurrencyBar,
                   ToggleHUD, ToggleHudInfoState, ToggleBountyBar, ToggleMapButtonState, ToggleShipTurnButtons,
                   ShowPirateRankBtn, ActivateBossHealthBar, DeactivateBossHealthBar, KillAllEnemyShips, IncreaseBounty,
                   DamageShip, GodMode, SpawnChest));

void InGameHUD::OnCreate() {
    Instance = this;
    FindScreens();
    GameManager::OnEndPlay.Add(this, &InGameHUD::OnEndPlay);
    GameManager::OnWarmupBegin.Add(this, &InGameHUD::OnWarmupBegin);
    GameManager::OnPlayerSpawned.Add(this, &InGameHUD::OnPlayerSpawned);
    GameManager::OnXPUpdated.Add(this, &InGameHUD::EnablePirateRank);
    // A change that arrives without a living ship is dropped, so IsShopInRange keeps its last
    // value after a death.
    OnShopInRange.Add(this, [this](bool isInRange) {
        if (const Ref<Ship> ship = GameManager::GetPlayer(); ship && !ship->IsDead())
            IsShopInRange = isInRange;
    });
    AbilityEventTrigger->Clicked.Set(this, &InGameHUD::FireAbility);
    PlayerPerk::OnPerkRegistered.Add(this, &InGameHUD::OnPerkRegistered);
    PlayerPerk::OnPerkUnregistered.Add(this, &InGameHUD::OnPerkUnregistered);
}

void InGameHUD::OnFirstFrame() {
    ScaleTouchThresholds();
    // Gives EnablePirateRank a first look at the loaded profile, so a captain who has already
    // earned the button need not gain XP to see it.
    GameManager::OnXPUpdated.Raise(false);
    DeviceMenusToSpawn.SpawnMenus(Self());
    // The search in OnCreate ran before the device's screens existed. It has to be repeated before
    // HideScreens, which works through the references found here.
    FindScreens();
    HideScreens();

    WantedSprite->Fill = 0;
    SetChildrenActive(*WantedSpritesParent, false);
    // The field is also reflected, so this overrides whatever content stored in it.
    IsShopInRange = false;
    AbilityCooldown->Self().SetActive(false);
    TestButtons->SetActive(BrinkoDebug::IsDevelopmentRun);
    DebugButtons::AddTo(*TestButtons);

    if (const Ref<UIOptionsMenu> options = TryGetComponentInChildren<UIOptionsMenu>(Self()))
        options->SetupOptions();
    if (MenuTab)
        MenuTab->SetupMenus();
}

// May run repeatedly: what is set stays, and only the gaps are searched for.
void InGameHUD::FindScreens() {
    FindIfUnset(CaptainsLog, Self());
    FindIfUnset(MenuTab, Self());
    FindIfUnset(Panel_QuestRewards, Self());
    FindIfUnset(Panel_DabloonMenu, Self());
    FindIfUnset(Panel_PiratesCoveMenu, Self());
    FindIfUnset(Panel_StoryMissionMenu, Self());
    FindIfUnset(DailyQuestHud, Self());
    FindIfUnset(UnlockLocaleButton, Self());
    // From here on the field holds the panel around the screen, not the screen itself, so hiding
    // it takes the whole frame away.
    FindPanelIfUnset<UIOpenChest_Game>(Panel_OpenChest, Self());
    FindPanelIfUnset<UIBuyItemsMenu>(Panel_ShopMenu, Self());
    FindPanelIfUnset<UIOptionsMenu>(Panel_Options, Self());
    FindPanelIfUnset<UIGameOverScreen>(Panel_EndGame, Self());
    FindPanelIfUnset<UIGameStats>(Panel_Stats, Self());
}

void InGameHUD::HideScreens() {
    HideIfPresent(Panel_OpenChest);
    HideIfPresent(Panel_EndGame);
    HideIfPresent(Panel_Options);
    HideIfPresent(Panel_QuestRewards);
    HideIfPresent(UnlockLocaleButton);
}

void InGameHUD::ScaleTouchThresholds() const {
    // Turns thresholds given in interface units into pixels. On a screen with twice as many pixels
    // in height as WidgetRoot::Height the factor is 2, so a finger must travel twice the pixels
    // before it counts as a drag.
    const float pixelsPerUnit = Screen::Size().y / WidgetRoot::Height;
    UiInput::TouchThresholds.Drag *= pixelsPerUnit;
    UiInput::TouchThresholds.Click *= pixelsPerUnit;
}

void InGameHUD::OnLateUpdate() {
    if (GameManager::GameIsPaused()) {
        // Held at zero through every paused frame, so the count starts afresh when the game
        // resumes. Returning here also keeps WatchTheDeck's clocks, the bars and the labels still.
        SecondsSincePause = 0;
        return;
    }
    WatchTheDeck();
    MoveHealthbars();
    MoveLifetimeBars();
    MoveScreenLabels();
}

// The loop walks a copy of CurrentPerks, so a boost that alters the list while it is being asked
// cannot invalidate the iteration. Empty holders are skipped.
void InGameHUD::OnPlayerSpawned() {
    PlayerHealthContainer::Container().UpdateHealth();
    // Asking makes each boost announce itself.
    for (const Held<PlayerPerk>& perk : std::vector(PlayerProfile::LoadedProfile->CurrentPerks))
        if (perk)
            perk->IsActive();
}

// The type's number is the child's index: a boost whose type is 2 uses the third child. Boosts of
// one type therefore share a single entry. It is filled before it is shown, and the grid is laid
// out last, once the entry's new state is known.
void InGameHUD::OnPerkRegistered(PlayerPerk& perk) {
    SceneObject& entry = PerkContainer->Self().Child(ToInt(perk.PerkType));
    entry.Require<UIPlayerPerk>().Init(perk);
    entry.SetActive(true);
    PerkContainer->Reposition();
}

void InGameHUD::OnPerkUnregistered(PlayerPerk& perk) {
    SceneObject& entry = PerkContainer->Self().Child(ToInt(perk.PerkType));
    entry.SetActive(false);
    // The entry outlives the boost, so it must not go on pointing at it while hidden.
    entry.Require<UIPlayerPerk>().Perk = nullptr;
    PerkContainer->Reposition();
}

// Listens to each XP update until the button is earned. 199 XP at level 1 returns and keeps
// listening; 200 XP at level 1, or 0 XP at level 2, goes on. Without a profile it keeps listening
// too.
void InGameHUD::EnablePirateRank() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile || (profile->PlayerXP < PirateRankXP && profile->PlayerLevel < PirateRankLevel))
        return;
    // Unsubscribing comes first, so later XP updates cannot introduce the button again.
    GameManager::OnXPUpdated.Remove(this, &InGameHUD::EnablePirateRank);
    // Reads LoadedProfile anew instead of capturing the pointer above, since the call is handed
    // over to run on its own.
    const auto introduce = [this] {
        ShowPirateRankBtn();
        PlayerProfile::LoadedProfile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::PIRATE_RANK);
    };
    InvokePauseable(this, introduce, 0);
}

void InGameHUD::OnWarmupBegin() {
    // A profile must be loaded by the time warmup begins. A captain due the tutorial but without
    // an introduction template falls through to the second branch, and so can still get the log's
    // window.
    const PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    if (profile.ShouldShowTutorial && IntroductionScreenPrefab) {
        BrinkoAudioManager::BGMManager->PlayBGM_Instant(E_GAME_MUSIC::TUTORIAL);
        IntroductionScreen = TryAddChild<UIIntroductionScreen>(Self(), &IntroductionScreenPrefab->Self());
        ToggleHudInfoState(true);
    } else if (!profile.SavedTutorialWindows.GetHasShown(E_GRAPHIC_WINDOW_TYPE::CAPTAINS_LOG)) {
        // The lambda captures nothing of the HUD, so unlike the call in EnablePirateRank this one
        // passes no owner.
        InvokePauseable(
            [] { PlayerProfile::LoadedProfile->TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CAPTAINS_LOG); },
            CaptainsLogTutorialDelay);
    }
}

// Panel_EndGame is switched off and then on again, so it is enabled afresh even if it was already
// showing. The music stops before it appears.
void InGameHUD::OnEndPlay() {
    HideIfPresent(Panel_Stats);
    HideIfPresent(Panel_EndGame);
    BrinkoAudioManager::BGMManager->StopBGM();
    if (Panel_EndGame)
        Panel_EndGame->Self().SetActive(true);
}

} // namespace skerrow
