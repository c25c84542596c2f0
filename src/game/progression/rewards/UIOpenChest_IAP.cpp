/*
 * Opens the inventory's chests that are not game chests, one after another, from a queue that
 * OpenMenu rebuilds and OnDisable empties. CanOpenChest is set while the front chest waits and
 * cleared by OpenChest; with the queue and the state of the cards it tells OnUpdate what the close
 * button should do. OpenChest takes the chest out of the inventory, pays its cards, saves, and
 * then shows them. While more chests are queued, collecting leads to NextChest; once the queue is
 * empty, OnMenuClosed goes back to the menus.
 */
#include "game/progression/rewards/UIOpenChest_IAP.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/BrinkoRewardCard.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/modals/RewardCounters.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/progression/rewards/UIOpenChest_Game.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

REFLECT(UIOpenChest_IAP, UIOpenChest, FIELDS(BackButton, GameChestMenu),
        OPERATIONS(OpenChest, NextChest, CloseMenu, OnUnopenedChestButtonIAPClick, OnUnopenedChestButtonGameClick));

namespace {

// Four of these five states show "Collect", but their actions differ: after the last chest it
// closes the screen, before that it goes on to the next chest, and with cards still face down it
// shows a message.
constexpr int ButtonCollectLast = 0;
constexpr int ButtonRevealLast = 1;
constexpr int ButtonNext = 2;
constexpr int ButtonOpen = 3;
constexpr int ButtonReveal = 4;

} // namespace

void UIOpenChest_IAP::OnCreate() {
    UIOpenChest::OnCreate();
    if (BackButton)
        BackButton->Clicked.Set(this, &UIOpenChest_IAP::CloseMenu);
}

void UIOpenChest_IAP::OnEnable() {
    UIOpenChest::OnEnable();
    BrinkoAnalyticsManager::ScreenVisit("OpenChestMenu_IAP");
    if (!GameChestMenu)
        GameChestMenu = Scene::Find<UIOpenChest_Game>(Inactive::Include);
    BrinkoAdManager::HideBannerAd();
}

void UIOpenChest_IAP::OnDisable() {
    UIOpenChest::OnDisable();
    // Nothing is lost by this: chests that were not opened are still in the inventory, and
    // OpenMenu reads them from there again.
    Chests.clear();
}

void UIOpenChest_IAP::OpenMenu(bool showChestMesh) {
    Chests.clear();
    if (PlayerProfile::LoadedProfile)
        for (const Inventory::ChestRarityData& chest : PlayerProfile::LoadedProfile->PlayerInventory.GetChestRarities())
            if (!chest.IsGameChest)
                Chests.push_back(chest.Rarity);
    DisableChestAnims();
    // A chest can be opened only if one is queued and its model is on show. The collider below
    // follows the same flag.
    CanOpenChest = showChestMesh && !Chests.empty();
    if (!Chests.empty()) {
        if (showChestMesh)
            ShowWaitingChest(Chests.front());
        else
            HideChest(Chests.front());
    }
    if (Helper)
        Helper->SetColliderState(CanOpenChest);
    RefreshUnopenedChests(showChestMesh);
}

void UIOpenChest_IAP::OpenChest() {
    if (!CanOpenChest || Chests.empty())
        return;
    // Cleared before anything is paid, so a second press stops at the check above until NextChest
    // sets it again.
    CanOpenChest = false;
    if (Helper)
        Helper->SetColliderState(false);
    // The chest is taken before its cards are given, which saves, so that a closed game cannot open it twice.
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->PlayerInventory.TakeChest(Chests.front());
    // Has to follow TakeChest, because GiveRewards drops the front entry. The other way round, the
    // inventory would lose the next chest in line, and with one chest queued front() would read an
    // empty vector.
    const ChestRewardsData data = GiveRewards();
    RefreshUnopenedChests(false);
    // By now the chest is gone and its cards are paid, so the reveal that follows only shows what
    // has been saved.
    PlayerProfile::SaveProfile();
    RepositionGrid();
    StartRoutine(ShowCards(data));
}

// Needs a queue that is not empty, which OpenChest checks. The rarity is copied into the result
// before the entry is erased. With two chests queued one remains, so OnUpdate offers ButtonNext
// after the reveal; with one queued none remains, and it offers ButtonCollectLast.
ChestRewardsData UIOpenChest_IAP::GiveRewards() {
    ChestRewardsData data{.ChestRarity = Chests.front(),
                          .Rewards = BrinkoRewards::PopulateChestIAPChest(Chests.front())};
    Chests.erase(Chests.begin());
    BrinkoRewards::GiveRewardsIAP(data.Rewards);
    RepositionGrid();
    return data;
}

// An empty queue means that the cards on show belong to the last chest. With chests left, no
// branch fits while all cards are deactivated and CanOpenChest is false, as between opening a
// chest and its first card; the button then keeps its earlier state, and OpenChest refuses the
// press.
void UIOpenChest_IAP::OnUpdate() {
    if (Chests.empty()) {
        if (AllCardsRevealed())
            SetCloseButton("Collect", CloseLook::Normal, {this, &UIOpenChest_IAP::ChestButtonClicked},
                           ButtonCollectLast);
        else
            SetCloseButton("Collect", CloseLook::Disabled, {this, [] { ShowMessage(RevealFirstText); }},
                           ButtonRevealLast);
    } else if (AllCardsRevealed() && !AllCardsDeactivated()) {
        // The extra test for deactivated cards lets a waiting chest fall through to "Open", even
        // if a set with no active card also counts as revealed.
        SetCloseButton("Collect", CloseLook::Normal, {this, [this] { StartRoutine(CollectAndGoOn()); }}, ButtonNext);
    } else if (CanOpenChest) {
        SetCloseButton("Open", CloseLook::Normal, {this, &UIOpenChest_IAP::OpenChest}, ButtonOpen);
    } else if (!AllCardsDeactivated()) {
        SetCloseButton("Collect", CloseLook::Disabled, {this, [] { ShowMessage(RevealFirstText); }}, ButtonReveal);
    }
}

Routine UIOpenChest_IAP::CollectAndGoOn() {
    // NextChest is handed over as a callback, so it runs when CollectCards calls it and not at the
    // press itself.
    co_await CollectCards({this, &UIOpenChest_IAP::NextChest});
}

void UIOpenChest_IAP::NextChest() {
    if (Chests.empty())
        return;
    // The waiting chest is still at the front of the queue, so going on would only show the same
    // one again.
    if (CanOpenChest)
        return ShowMessage("Open the current chest to continue.");
    if (!AllCardsRevealed() && !AllCardsDeactivated())
        return ShowMessage(RevealToContinueText);
    PlayButtonPush();
    DisableChestAnims();
    RefreshUnopenedChests(true);
    CanOpenChest = true;
    // No entry is removed here: GiveRewards has already dropped the opened chest, so the front is
    // the next one.
    ShowWaitingChest(Chests.front());
    if (Helper)
        Helper->SetColliderState(true);
}

void UIOpenChest_IAP::OnMenuClosed() {
    PlayButtonPush();
    // With chests left the screen stays up, and NextChest takes over from the collecting routine.
    if (!Chests.empty())
        return;
    ReturnToMenus();
}

// Leaves without looking at the queue. Only OpenChest takes chests from the inventory, so the
// unopened ones are kept for the next visit.
void UIOpenChest_IAP::CloseMenu() {
    PlayButtonPush();
    ReturnToMenus();
}

void UIOpenChest_IAP::ReturnToMenus() {
    if (!InSeaScene() && MainMenuController::Instance)
        MainMenuController::Instance->GoToProfile();
    else
        Self().SetActive(false);
}

void UIOpenChest_IAP::RefreshUnopenedChests(bool showFirstChest) {
    if (auto* row = Self().GetInChildren<UIDisplayUnOpenedChests>(Inactive::Include))
        row->ShowChests(showFirstChest, {this, &UIOpenChest_IAP::OnUnopenedChestButtonIAPClick},
                        {this, &UIOpenChest_IAP::OnUnopenedChestButtonGameClick});
}

void UIOpenChest_IAP::OnUnopenedChestButtonIAPClick() {
    PlayButtonPush();
    if (GameChestMenu)
        GameChestMenu->Self().SetActive(false);
    // NextChest makes its own checks, so a press while a chest waits or cards are face down brings
    // up a message and changes no chest.
    NextChest();
}

void UIOpenChest_IAP::OnUnopenedChestButtonGameClick() {
    PlayButtonPush();
    if (InSeaScene() && InGameHUD::Instance)
        return InGameHUD::Instance->ShowRewardsFromChestMenu();
    // The other screen is looked up and filled inside the callback, as the change of menu is the
    // controller's work. The lookup takes in inactive objects, so the screen is found even while
    // it is switched off.
    if (MainMenuController::Instance)
        MainMenuController::Instance->GoToMenu("OpenChestMenu_Game",
                                               {this, [] {
                                                    if (auto* screen = Scene::Find<UIOpenChest_Game>(Inactive::Include))
                                                        screen->OpenFromChestMenu(true);
                                                }});
}

} // namespace skerrow
