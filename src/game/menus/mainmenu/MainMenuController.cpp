/*
 * Runs the main menu scene: it collects the menus, shows the starting one and switches between
 * them by name. GoToMenu finds the target, sets the music and fades the panel in; FinishSwitch
 * then swaps the menus, runs the caller's callback and fades the panel out. Current is the menu on
 * show and changes only at that swap, so during the fade it still names the old one. The rest
 * handles launching the game, opening chests, reward adverts, links and the inventory view.
 */
#include "game/menus/mainmenu/MainMenuController.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/BrinkoLevelLoadManager.h"
#include "game/core/statics/Device.h"
#include "game/debug/diagnostics/BrinkoNotificationsDebug.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/slots/UIItemSlots.h"
#include "game/menus/options/UIOptionsMenu.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/progression/rewards/UIOpenChest_Game.h"
#include "game/progression/rewards/UIOpenChest_IAP.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/BrinkoNetworkManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "platform/services/Desktop.h"

namespace skerrow {

REFLECT(MainMenuController, Component,
        FIELDS(FlagGo, Menus, DeviceMenusToSpawn, HUD, FadePanel, FadeTime, FacebookURL, InstagramURL, TwitterURL,
               KelvoURL, AdNavigation, KelvoNavigation, GoogleCollider, KelvoCollider, AdCollider),
        OPERATIONS(LaunchGame, GoToMainMenu, GoToProfile, GoToOptions, GoToCredits, GoToLastMenu, GoToStoreMenu,
                   GoToOpenChestMenu, OpenChestMenu, WatchRewardAd, GoToFacebook, GoToTwitter, GoToInstagram,
                   GoToWebsite, SetFlagVisibility, ShowInventory, CloseInventory));

void MainMenuController::OnCreate() {
    Instance = this;
    if (SceneObject* screen = Self().Parent())
        BrinkoNotificationsDebug::AddTo(*screen);
    // The panel stays active from here on and is merely transparent, so a fade has only to change
    // its alpha.
    if (FadePanel) {
        FadePanel->Self().SetActive(true);
        FadePanel->Alpha = 0;
    }
    if (FlagGo)
        FlagGo->SetActive(false);
    // Added before the loop below, so that these menus are hidden or shown along with the rest and
    // can be found by GetMenu.
    for (const Ref<SceneObject>& menu : DeviceMenusToSpawn.SpawnMenus(Self()))
        Menus.push_back(menu);
    for (const Ref<SceneObject>& menu : Menus) {
        // This needs the exact name, unlike GetMenu. If no menu has it, all are hidden and Current
        // stays empty.
        const bool starts = menu->Name == StartingMenu;
        menu->SetActive(starts);
        if (starts)
            Current = menu;
    }
    HideUnsetLinks();
}

// Compares each button's object name exactly with the list and only ever hides; buttons with other
// names are left alone. A null address stands for a link that can never be set, an empty string
// for one left unset.
void MainMenuController::HideUnsetLinks() {
    // No games app runs beside this game, so its button always goes.
    const std::array<std::pair<std::string_view, const std::string*>, 5> links{{{"Facebook", &FacebookURL},
                                                                                {"Instagram", &InstagramURL},
                                                                                {"Twitter", &TwitterURL},
                                                                                {"Kelvo", &KelvoURL},
                                                                                {"Google", nullptr}}};
    for (const Ref<Button>& button : Self().GetAllInChildren<Button>(Inactive::Include))
        for (const auto& [name, address] : links)
            if (button->Self().Name == name && (!address || address->empty()))
                button->Self().SetActive(false);
}

void MainMenuController::OnFirstFrame() {
    BrinkoAnalyticsManager::ScreenVisit(E_STANDARD_SCREEN::MainMenu);
    BrinkoVsyncSettings::SetVsync(E_VSYNC_TYPE::FPS_60);
    // Inactive objects are included here and for the tabs below, because OnCreate has already
    // hidden every menu but the starting one.
    if (UIOptionsMenu* options = Self().GetInChildren<UIOptionsMenu>(Inactive::Include))
        options->SetupOptions();
    for (const Ref<UIMenuTab>& tabs : Self().GetAllInChildren<UIMenuTab>(Inactive::Include))
        tabs->SetupMenus();
    // The answer itself is ignored, so adverts are initialised whether or not there is a
    // connection. The manager is looked up when the answer arrives, not when the question is
    // asked.
    BrinkoNetworkManager::CheckForInternetConnection({this, [](bool) {
                                                          if (BrinkoAdManager::Instance)
                                                              BrinkoAdManager::Instance->Initialize();
                                                      }});
    StartRoutine(LinkBottomRow());
}

Routine MainMenuController::LinkBottomRow() {
    co_await Seconds(1);
    if (!AdNavigation || !KelvoNavigation)
        co_return;
    // When the middle button cannot be used, its neighbours are linked straight to each other, so
    // that moving sideways does not lead to a hidden or disabled button.
    if (GoogleCollider && GoogleCollider->IsEnabled() && GoogleCollider->Self().IsActiveInScene()) {
        AdNavigation->Right = &GoogleCollider->Self();
        KelvoNavigation->Left = &GoogleCollider->Self();
    } else {
        AdNavigation->Right = KelvoCollider ? &KelvoCollider->Self() : nullptr;
        KelvoNavigation->Left = AdCollider ? &AdCollider->Self() : nullptr;
    }
}

// The order of Menus matters when one name contains another: "Profile" also matches ProfileSelect,
// and whichever stands first is returned.
Ref<SceneObject> MainMenuController::GetMenu(std::string_view name) const {
    for (const Ref<SceneObject>& menu : Menus)
        if (menu && ToLowerContains(menu->Name, name))
            return menu;
    return nullptr;
}

Ref<SceneObject> MainMenuController::GoToMenu(std::string_view name, Callback<> onShown) {
    const Ref<SceneObject> target = GetMenu(name);
    // Checked before anything else is touched, so an unknown name leaves the time scale, the music
    // and the current menu as they were.
    if (!target) {
        Log::Error("Screen with name '{}' does not exist.", ToLower(name));
        return nullptr;
    }
    Time::SetScale(1);
    // The music follows the text asked for, not the name of the menu found: "Profile" starts the
    // theme, while "ProfileSelect" leaves the music alone.
    const std::string music = ToLower(name);
    if (music == "profile")
        PlayMusicTrack(E_GAME_MUSIC::THEME, 1);
    else if (music == "openchestmenu_iap" || music == "openchestmenu_game")
        PlayMusicTrack(E_GAME_MUSIC::SHOP, 1);
    // Without a panel the switch is immediate, so onShown has already run and the menu is visible
    // when this returns.
    if (!FadePanel) {
        FinishSwitch(target, onShown);
        return target;
    }
    // Starting the tween again drops the completion of a switch still under way, so only the last one shows.
    AlphaTween::Start(FadePanel->Self(), FadeTime, 1).Then({this, [this, target, onShown] {
                                                                FinishSwitch(target, onShown);
                                                            }});
    return target;
}

// The order matters: every menu is hidden, the target is shown, and only then does onShown run, so
// the callback can work on an active menu. The panel starts to clear after that, which keeps the
// callback's changes out of sight.
void MainMenuController::FinishSwitch(Ref<SceneObject> target, Callback<> onShown) {
    for (const Ref<SceneObject>& menu : Menus)
        if (menu)
            menu->SetActive(false);
    Current = target;
    if (target)
        target->SetActive(true);
    if (onShown)
        onShown();
    if (FadePanel)
        AlphaTween::Start(FadePanel->Self(), FadeTime, 0);
}

void MainMenuController::LaunchGame() {
    // Input is blocked first, so that no further press can reach the menu while the game scene
    // loads.
    UiInput::IgnoreAll = true;
    if (Current)
        Current->SetActive(false);
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->StopBGM();
    PlayButtonPush();
    BrinkoAdManager::HideBannerAd();
    if (!BrinkoLevelLoadManager::LoadGameScene()) {
        // Nothing will take the player away, so give the menu back.
        UiInput::IgnoreAll = false;
        if (Current)
            Current->SetActive(true);
    }
}

void MainMenuController::GoToMainMenu() {
    PlayButtonPush();
    GoToMenu("Main");
}

void MainMenuController::GoToProfile() {
    PlayButtonPush();
    GoToMenu("Profile");
}

void MainMenuController::GoToOptions() {
    PlayButtonPush();
    GoToMenu("Options");
}

void MainMenuController::GoToCredits() {
    GoToMenu("Credits");
    BrinkoAnalyticsManager::ScreenVisit(E_STANDARD_SCREEN::Credits);
}

void MainMenuController::GoToLastMenu() {
    if (LastMenu)
        GoToMenu(LastMenu->Name);
}

void MainMenuController::GoToStoreMenu() {
    GoToMenu("ShopMenu");
}

void MainMenuController::GoToOpenChestMenu() {
    PlayButtonPush();
    OpenChestMenu(false);
}

// One chest that is not a game chest is enough to choose the IAP screen: two game chests and one
// other still lead there. With no chests at all, or no loaded profile, nothing happens.
void MainMenuController::OpenChestMenu(bool showChest) {
    if (!PlayerProfile::LoadedProfile)
        return;
    const auto chests = PlayerProfile::LoadedProfile->PlayerInventory.GetChestRarities();
    // Filled once it shows: the switch behind the fade hides every menu first, which empties a chest screen's queue.
    if (std::ranges::any_of(chests, [](const auto& chest) { return !chest.IsGameChest; })) {
        GoToMenu("OpenChestMenu_IAP",
                 {this, [this, showChest] {
                      // The menu is looked up again because this runs after the fade, not at the
                      // time of the request.
                      if (const Ref<SceneObject> menu = GetMenu("OpenChestMenu_IAP"))
                          if (auto* screen = menu->GetInChildren<UIOpenChest_IAP>(Inactive::Include))
                              screen->OpenMenu(showChest);
                  }});
    } else if (!chests.empty()) {
        // Reached only when every chest is a game chest. showChest has no effect on this path.
        GoToMenu("OpenChestMenu_Game",
                 {this, [this] {
                      if (const Ref<SceneObject> menu = GetMenu("OpenChestMenu_Game"))
                          if (auto* screen = menu->GetInChildren<UIOpenChest_Game>(Inactive::Include))
                              screen->OpenFromChestMenu(true);
                  }});
    }
}

void MainMenuController::WatchRewardAd() {
    // The exchange stores this frame and gives back the previous one. A first click in frame 100
    // gets the initial maximum and goes on; a second in frame 100 gets 100 and returns. With no
    // manager the test stops early and the frame is not recorded.
    if (!BrinkoAdManager::Instance || std::exchange(AdRequestFrame, Time::Frame()) == Time::Frame())
        return;
    PlayButtonPush();
    // The gold is given in the callback, not on the click, so asking for an advert earns nothing
    // by itself.
    BrinkoAdManager::Instance->StartShowRewardAd({this, [] { BrinkoRewards::GiveGoldFromAd(); }});
}

void MainMenuController::OpenLink(const std::string& address) {
    if (!Desktop::OpenLink(address))
        Log::Warning("Not a web address: '{}'", address);
}

void MainMenuController::SetFlagVisibility(bool visible) {
    if (FlagGo)
        FlagGo->SetActive(visible);
}

bool MainMenuController::FlagIsActive() const {
    return FlagGo && FlagGo->IsActiveInScene();
}

// Opens the item slots for viewing. Each group is refreshed before its grid is repositioned, so
// the layout is worked out from the current contents.
void MainMenuController::ShowInventory() {
    if (!HUD)
        return;
    HUD->SetActive(true);
    for (const Ref<UIItemSlots>& slots : HUD->GetAllInChildren<UIItemSlots>(Inactive::Include)) {
        slots->RefreshItemSlots();
        slots->ShopToggled(true, true);
        if (Arrangement* grid = slots->Self().Get<Arrangement>())
            grid->Reposition();
        // Set last, so that items end up fixed in place whatever the calls above did.
        slots->ToggleItemsDraggable(false);
    }
}

void MainMenuController::CloseInventory() {
    if (HUD)
        HUD->SetActive(false);
}

} // namespace skerrow
