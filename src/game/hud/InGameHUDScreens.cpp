/*
 * Opens and closes the full menus over the game: the tab menu, the shop, the chest, and the story
 * and mission screens. Opening the shop or an inventory pauses the game, and CloseTabMenus leads,
 * after a fade if the tab menu is open, to FinishClosingTabMenus, which resumes game and music.
 * Methods whose panel is absent mostly do nothing, but ShowRewards then has to move the queue of
 * waiting screens on.
 */
#include "game/hud/InGameHUD.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/tutorial/UIIntroductionScreen.h"
#include "game/progression/rewards/ChestRewardsData.h"
#include "game/progression/rewards/UIOpenChest_Game.h"
#include "game/screens/UIStrongholdSpecialButton.h"
#include "game/screens/shop/UIBuyItemsMenu.h"
#include "game/screens/story/UIDabloonUpgradeMenu.h"
#include "game/screens/story/UIMissionMenu.h"
#include "game/screens/story/UIMissionReward.h"
#include "game/screens/story/UIPiratesCoveMenu.h"
#include "game/screens/story/UIStoryMissionMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/world/map/UICartographerMenu.h"
#include "game/world/volumes/ShopAccessVolume.h"

namespace skerrow {

namespace {

constexpr float TabMenuFadeTime = 0.25f;

} // namespace

// Being in range is not enough: an open tab menu blocks the shop, so that it is not opened a
// second time from beneath.
bool InGameHUD::CanOpenShop() const {
    return IsShopInRange && !IsOpen(MenuTab);
}

void InGameHUD::OpenPlayerInventoryMenu() {
    if (MenuTab)
        MenuTab->OpenPlayerInventoryMenu();
}

// The guarded way in, refused while the game is paused or the introduction exists.
// GoToServicesMenu skips both checks, so code that already holds the game paused has to call that
// one.
void InGameHUD::OpenServicesMenu() {
    if (!GameManager::GameIsPaused() && !IsTutorialShowing())
        GoToServicesMenu(true);
}

void InGameHUD::GoToServicesMenu(bool saveMusic) {
    if (MenuTab)
        MenuTab->OpenServicesMenu(saveMusic);
}

void InGameHUD::GoToShopMenu() {
    if (MenuTab)
        MenuTab->OpenShopMenu();
}

// The check for the tab menu comes before the pause; the other way round, a HUD without one would
// stay paused with no menu to close.
void InGameHUD::OpenInventoryMenu(int index, E_INVENTORY_TYPE inventoryType, bool buyItemsInventory) {
    if (!MenuTab)
        return;
    GameManager::TogglePause(true);
    MenuTab->LoadShopInventoryMenu(index, inventoryType, buyItemsInventory);
}

// Leads back to the list of items to buy, not to the game. Nothing resumes here; that is left to
// CloseTabMenus.
void InGameHUD::CloseInventoryMenu() {
    if (!MenuTab)
        return;
    MenuTab->Self().SetActive(true);
    MenuTab->OpenBuyItemsMenu();
}

void InGameHUD::OpenBuyItemsMenu() {
    if (!Panel_ShopMenu)
        return;
    // Tested before the panel is activated below, so the sound marks a real opening and does not
    // play again when the shop is refreshed while open.
    if (!IsOpen(Panel_ShopMenu))
        PlaySoundEffect(E_GAME_SFX::OPEN_ITEM_MENU);
    // The pause comes before the chest check on purpose of order: when a live chest screen keeps
    // the shop from showing, the game is paused all the same.
    GameManager::TogglePause(true);
    if (Panel_OpenChest && Panel_OpenChest->IsLive())
        return;
    Panel_ShopMenu->Self().SetActive(true);
    TryGetComponentInChildren<UIBuyItemsMenu>(Panel_ShopMenu->Self())->OpenShop();
}

// The event is raised even if the panel is absent or already hidden, so listeners must bear being
// told twice. The game is not resumed here.
void InGameHUD::CloseBuyItemsMenu() {
    if (Panel_ShopMenu)
        Panel_ShopMenu->Self().SetActive(false);
    OnShopToggled.Raise(false, true);
}

void InGameHUD::CloseTabMenus() {
    // A hidden menu would never finish its fade, and so never resume the game.
    if (!IsOpen(MenuTab))
        return FinishClosingTabMenus();
    // An earlier fade may have left the panel transparent, so it is made opaque first and the fade
    // runs its full course from 1 to 0.
    MenuTab->Self().Require<Panel>().Alpha = 1;
    AlphaTween::Start(MenuTab->Self(), TabMenuFadeTime, 0).Then({this, &InGameHUD::FinishClosingTabMenus}).ThenRemove();
}

// Runs either at once or when the fade ends. The shop is closed and its listeners told while the
// game is still held; the resume comes after the menus are gone. It resumes without asking whether
// another screen waits, and ShowMethod pauses again if one does.
void InGameHUD::FinishClosingTabMenus() {
    ToggleHudInfoState(true);
    CloseBuyItemsMenu();
    if (MenuTab)
        MenuTab->Self().SetActive(false);
    GameManager::TogglePause(false);
    BrinkoAudioManager::BGMManager->UnPauseBGM(false);
}

// Needs a current shop, since the item is removed from that one alone; without it the call changes
// nothing and logs an error.
void InGameHUD::RemoveSpecialItemsFromShop(const std::string& itemID) {
    if (ShopAccessVolume* shop = GameManager::Instance()->CurrentShop)
        shop->RemoveSpecialItem(itemID);
    else
        Log::Error("The current shop is null!");
}

void InGameHUD::OpenCartographerMenu() {
    PlayButtonPush();
    if (const auto menu = TryGetComponentInChildren<UICartographerMenu>(Self()))
        menu->Self().SetActive(true);
}

void InGameHUD::OpenMissionMenu(const std::vector<Held<Mission>>& missions) {
    if (const auto menu = TryGetComponentInChildren<UIMissionMenu>(Self()))
        menu->Setup(missions);
}

void InGameHUD::OpenMissionMenu(const std::vector<Held<Mission>>& missions, const std::string& portraitName,
                                AudioClip clip) {
    if (const auto menu = TryGetComponentInChildren<UIMissionMenu>(Self()))
        menu->Setup(missions, portraitName, clip);
}

bool InGameHUD::MissionMenuActive() const {
    return Self().GetInChildren<UIMissionReward>() != nullptr;
}

// Shorthand for the full form with the first mate's portrait, no story text and no message of its
// own.
void InGameHUD::OpenStoryMenu(E_BACKGROUND_TYPE background) {
    OpenStoryMenu("FirstMate_Avatar", background, false, "");
}

void InGameHUD::OpenStoryMenu(const std::string& portraitSpriteName, E_BACKGROUND_TYPE background, bool showStoryText,
                              const std::string& customMessage) {
    if (Panel_StoryMissionMenu)
        Panel_StoryMissionMenu->Setup(portraitSpriteName, background, showStoryText, customMessage);
}

// Without the panel the callback is dropped unrun, so a caller must not hang a needed step on it
// alone.
void InGameHUD::OpenDabloonMenu(Callback<> onClosedCallback) {
    if (Panel_DabloonMenu)
        Panel_DabloonMenu->Setup(std::move(onClosedCallback));
}

void InGameHUD::OpenPiratesCoveMenu(bool shouldShowStoryText, const std::string& hint) {
    if (Panel_PiratesCoveMenu)
        Panel_PiratesCoveMenu->Setup(shouldShowStoryText, hint);
}

// A queued entry sets IsShowing, and ShowMethod waits until that flag falls. If there is no chest
// panel to hand over later, this method must do it at once by calling TryShowNextMethod; a plain
// return would leave the queue waiting and the game paused.
void InGameHUD::ShowRewards(const ChestRewardsData& reward) {
    BrinkoDebug::Log(fmt::format("InGameHUD.ShowRewards {}!", reward.ToString()));
    if (!Panel_OpenChest)
        return TryShowNextMethod();
    Panel_OpenChest->Self().SetActive(true);
    const auto screen = TryGetComponentInChildren<UIOpenChest_Game>(Panel_OpenChest->Self());
    screen->SetReward(reward);
    screen->OpenMenu(true);
}

// Unlike ShowRewards, it leaves the queue alone when the panel is absent.
void InGameHUD::ShowRewardsFromChestMenu() {
    if (!Panel_OpenChest)
        return;
    Panel_OpenChest->Self().SetActive(true);
    TryGetComponentInChildren<UIOpenChest_Game>(Panel_OpenChest->Self())->OpenFromChestMenu(true);
}

// The grid is laid out again after the button is added, so that the newcomer gets a place of its
// own among the others.
Ref<UIStrongholdSpecialButton> InGameHUD::CreateStrongholdSpecialButton(const UIStrongholdSpecialButton& prefab) {
    const auto button = TryAddChild<UIStrongholdSpecialButton>(SpecialButtonGrid->Self(), &prefab.Self());
    SpecialButtonGrid->Reposition();
    return button;
}

// Asks whether the introduction screen exists, not whether it is visible: one that is merely
// hidden still counts and keeps OpenServicesMenu shut.
bool InGameHUD::IsTutorialShowing() const {
    return static_cast<bool>(IntroductionScreen);
}

} // namespace skerrow
