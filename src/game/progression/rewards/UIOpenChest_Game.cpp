/*
 * Runs the screen that opens one chest at a time from the reward held in ChestReward, which is
 * either handed over by SetReward before OpenMenu or made up from a queue of game chests by
 * OpenFromChestMenu. Both ways in end in ShowChestModel, and from then on OnUpdate picks the close
 * button's action from the state of the cards. OpenChest pays the reward before the cards appear,
 * and ChestOpened holds off a second payout until OnMenuClosed clears it. IsInBuyChestMenu decides
 * whether closing goes on to the next queued chest or back to the HUD.
 */
#include "game/progression/rewards/UIOpenChest_Game.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/controls/Button.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/modals/RewardCounters.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/progression/rewards/UIOpenChest_IAP.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoBGMManager.h"

namespace skerrow {

REFLECT(UIOpenChest_Game, UIOpenChest, FIELDS(IAPChestMenu),
        OPERATIONS(OpenChest, NextChest, OnUnopenedChestButtonIAPClick, OnUnopenedChestButtonGameClick));

namespace {

// One number for each of the three button states that OnUpdate sets. ButtonCollect and
// ButtonReveal share the text "Collect", so the text alone does not tell them apart.
constexpr int ButtonOpen = 0;
constexpr int ButtonCollect = 1;
constexpr int ButtonReveal = 2;

void PlayShopMusic() {
    PlayMusicTrack(E_GAME_MUSIC::SHOP, 1, true);
}

} // namespace

void UIOpenChest_Game::OnEnable() {
    UIOpenChest::OnEnable();
    BrinkoAnalyticsManager::ScreenVisit("OpenChestMenu_Game");
    if (!IAPChestMenu)
        IAPChestMenu = Scene::Find<UIOpenChest_IAP>(Inactive::Include);
    BrinkoAdManager::HideBannerAd();
    if (InSeaScene() && InGameHUD::Instance)
        InGameHUD::Instance->ToggleHUD(false);
}

void UIOpenChest_Game::OnDisable() {
    UIOpenChest::OnDisable();
    // The HUD stays hidden while the shop panel is still active, since this screen may close on
    // top of it.
    if (InSeaScene() && InGameHUD::Instance &&
        !(InGameHUD::Instance->Panel_ShopMenu && InGameHUD::Instance->Panel_ShopMenu->Self().IsActiveInScene()))
        InGameHUD::Instance->ToggleHUD(true);
}

void UIOpenChest_Game::OpenMenu(bool showChestMesh) {
    // A chest that came without its cards is dealt them now, so that an opening never comes up empty.
    if (ChestReward.Rewards.empty())
        ChestReward.Rewards = BrinkoRewards::PopulateChest(PlayerProfile::LoadedLevel());
    PlayShopMusic();
    IsInBuyChestMenu = false;
    Self().SetActive(true);
    ShowChestModel(showChestMesh);
}

void UIOpenChest_Game::OpenFromChestMenu(bool showChestMesh) {
    PlayShopMusic();
    IsInBuyChestMenu = true;
    FillQueue();
    // An empty queue has to leave here, because PrepareFirstQueued reads Chests.front().
    if (Chests.empty())
        return;
    PrepareFirstQueued();
    Self().SetActive(true);
    ShowChestModel(showChestMesh);
}

// Rebuilds the queue in inventory order and skips the chests that belong to the other screen.
// Holding a game chest, a stored one and another game chest gives a queue of two. Without a loaded
// profile the queue stays empty.
void UIOpenChest_Game::FillQueue() {
    Chests.clear();
    if (PlayerProfile::LoadedProfile)
        for (const Inventory::ChestRarityData& chest : PlayerProfile::LoadedProfile->PlayerInventory.GetChestRarities())
            if (chest.IsGameChest)
                Chests.push_back(chest.Rarity);
}

// Needs a queue that is not empty, which both callers check. The entry stays at the front until
// GiveRewards erases it.
void UIOpenChest_Game::PrepareFirstQueued() {
    ChestReward = {.ChestRarity = Chests.front(),
                   .Rewards = BrinkoRewards::PopulateChest(PlayerProfile::LoadedLevel())};
}

// One flag drives the model, the collider and the close button's availability, so the three cannot
// disagree about whether the chest may be opened.
void UIOpenChest_Game::ShowChestModel(bool showChestMesh) {
    DisableChestAnims();
    if (showChestMesh)
        ShowWaitingChest(ChestReward.ChestRarity);
    else
        HideChest(ChestReward.ChestRarity);
    if (Helper)
        Helper->SetColliderState(showChestMesh);
    if (CloseButton)
        CloseButton->SetAvailable(showChestMesh);
}

void UIOpenChest_Game::OpenChest() {
    // OnUpdate goes on offering "Open" until the first card is active, so a second press in that
    // gap would pay the reward again.
    if (ChestOpened)
        return;
    ChestOpened = true;
    if (Helper)
        Helper->SetColliderState(false);
    // GiveRewards is an argument, so it has finished before ShowCards starts: the routine only
    // shows what the player already owns.
    StartRoutine(ShowCards(GiveRewards()));
}

ChestRewardsData UIOpenChest_Game::GiveRewards() {
    // The chest goes first: the cards save the profile, so a game closed after that cannot open the chest again.
    if (ChestReward.StandsForStoredChest && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->PlayerInventory.TakeGameChest(ChestReward.ChestRarity);
    // The callback is moved out before it is called, so it runs once for each reward even if
    // GiveRewards is reached again.
    if (ChestReward.BeforeGiven)
        std::exchange(ChestReward.BeforeGiven, {})();
    BrinkoRewards::GiveRewards(ChestReward.Rewards, E_ITEM_SOURCE::CHEST);
    if (IsInBuyChestMenu && !Chests.empty()) {
        // The paid chest leaves the queue now, so NextChest finds the following one at the front.
        // A queue of three goes to two here, and the third payout leaves it empty, which sends
        // NextChest to LeaveScreen.
        Chests.erase(Chests.begin());
        RefreshUnopenedChests();
    }
    RepositionGrid();
    return ChestReward;
}

void UIOpenChest_Game::OnUpdate() {
    // Asked before AllCardsRevealed: with no card on show the button has to open the chest,
    // whatever the other test would answer.
    if (AllCardsDeactivated()) {
        SetGlowState(true);
        SetCloseButton("Open", CloseLook::Normal, {this, &UIOpenChest_Game::OpenChest}, ButtonOpen);
    } else if (AllCardsRevealed()) {
        SetGlowState(true);
        SetCloseButton("Collect", CloseLook::Normal, {this, &UIOpenChest_Game::ChestButtonClicked}, ButtonCollect);
    } else {
        SetGlowState(false);
        // Some cards are still face down. The button keeps a callback in its disabled look, which
        // explains what to do instead of collecting.
        SetCloseButton("Collect", CloseLook::Disabled, {this, [] { ShowMessage(RevealFirstText); }}, ButtonReveal);
    }
}

void UIOpenChest_Game::OnAllCardsSetup() {
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::OPEN_CHESTS);
}

void UIOpenChest_Game::OnMenuClosed() {
    // Cleared ahead of the branch, since the next queued chest needs OpenChest to work again just
    // as the next call of OpenMenu does.
    ChestOpened = false;
    if (IsInBuyChestMenu)
        return NextChest();
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->UnPauseBGM();
    // Switched off before the HUD is asked for what comes next, so that this screen is not still
    // up when another one opens.
    Self().SetActive(false);
    if (InGameHUD::Instance)
        InGameHUD::Instance->TryShowNextMethod();
}

void UIOpenChest_Game::NextChest() {
    if (Chests.empty()) {
        IsInBuyChestMenu = false;
        return LeaveScreen();
    }
    PrepareFirstQueued();
    // Both tests fail when the cards are part way through, such as three of five turned over. The
    // player then gets a message and stays on the current chest.
    if (!AllCardsRevealed() && !AllCardsDeactivated())
        return ShowMessage(RevealToContinueText);
    PlayButtonPush();
    DisableChestAnims();
    RefreshUnopenedChests();
    ShowChestModel(true);
}

void UIOpenChest_Game::LeaveScreen() {
    if (InSeaScene()) {
        Self().SetActive(false);
        return;
    }
    // Asks the inventory and not IAPChestMenu->Chests, because that queue is filled only by its
    // own OpenMenu and emptied when its screen is disabled.
    const bool holdsStoredChest =
        PlayerProfile::LoadedProfile &&
        std::ranges::any_of(PlayerProfile::LoadedProfile->PlayerInventory.GetChestRarities(),
                            [](const Inventory::ChestRarityData& chest) { return !chest.IsGameChest; });
    if (holdsStoredChest && IAPChestMenu && MainMenuController::Instance)
        MainMenuController::Instance->OpenChestMenu(true);
    else if (MainMenuController::Instance)
        MainMenuController::Instance->GoToProfile();
    else
        Self().SetActive(false);
}

// Hides the cards as well as filling the row, so it must run before ShowCards. GiveRewards keeps
// to that, as OpenChest starts ShowCards only with its result.
void UIOpenChest_Game::RefreshUnopenedChests() {
    HideCards();
    if (auto* row = Self().GetInChildren<UIDisplayUnOpenedChests>(Inactive::Include))
        row->ShowChests(true, {this, &UIOpenChest_Game::OnUnopenedChestButtonIAPClick},
                        {this, &UIOpenChest_Game::OnUnopenedChestButtonGameClick});
}

void UIOpenChest_Game::OnUnopenedChestButtonIAPClick() {
    PlayButtonPush();
    if (!InSeaScene() && MainMenuController::Instance)
        MainMenuController::Instance->OpenChestMenu(true);
    else if (IAPChestMenu)
        IAPChestMenu->OpenMenu(true);
}

void UIOpenChest_Game::OnUnopenedChestButtonGameClick() {
    PlayButtonPush();
    if (InSeaScene() && InGameHUD::Instance)
        InGameHUD::Instance->ShowRewardsFromChestMenu();
    else
        OpenFromChestMenu(true);
}

} // namespace skerrow
