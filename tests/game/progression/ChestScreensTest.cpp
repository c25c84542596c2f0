/*
 * Tests the screens that open chests, and above all what the save holds at each moment between
 * earning a chest and collecting its cards. A chest is stored in the profile and saved, its
 * opening waits in the HUD's queue, and OpenChest takes the chest, gives its cards and saves. A
 * boss's chest is the exception, since it is not stored before it is opened. The tests compare
 * Profile(), the running game's state, with ProfileOnDisk(), which is what a game killed at that
 * moment would find on its next launch.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/BrinkoRewardCard.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/Consumables.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/BattlePassRewardKinds.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/progression/rewards/ChestRewardsData.h"
#include "game/progression/rewards/PirateRankReward.h"
#include "game/progression/rewards/UIKrakenKilledScreen.h"
#include "game/progression/rewards/UIOpenChest_Game.h"
#include "game/progression/rewards/UIOpenChest_IAP.h"
#include "game/progression/rewards/UIPirateRankReward.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "tests/support/SeaTest.h"

#include <functional>

namespace skerrow {
namespace {

// Deals fixed cards and counts chests and items in whichever profile it is handed, so that the
// same check can be made on the running game and on its save.
class ChestScreens : public SeaTest {
protected:
    ChestScreens() {
        // Items that a profile counts, so that each card shows whether it was given once.
        for (const char* id : {"crossbow", "Cannon_Brass", "ballast_sling"})
            Cards.push_back(ShipItem::GetItemById(id));
    }

    /// As a chest found at sea does: stored first, then its opening queued on the HUD.
    UIOpenChest_Game& QueueChest(bool standsForStoredChest) {
        if (standsForStoredChest)
            Profile().PlayerInventory.GiveGameChest(E_ITEM_RARITY::RARE, 1);
        // Saved before the opening is queued, so that the file already holds the chest and a later
        // read shows whether the opening took it out.
        PlayerProfile::SaveProfile();
        const ChestRewardsData chest{
            .ChestRarity = E_ITEM_RARITY::RARE, .Rewards = Cards, .StandsForStoredChest = standsForStoredChest};
        // The chest is captured by value, because the queue runs the call in a later frame and
        // must not depend on this function's local.
        InGameHUD::Instance->QueueMethod({Owner(), [chest] { InGameHUD::Instance->ShowRewards(chest); }}, true);
        RunFrames(3);
        auto* screen = Scene::Find<UIOpenChest_Game>();
        EXPECT_TRUE(screen) << "the chest screen opens from the HUD's queue";
        return *screen;
    }

    int Owned(const Ref<ShipItem>& card, const PlayerProfile& profile) const {
        return profile.PlayerInventory.GetTotalItemCount(card->ID);
    }

    int GameChests(const PlayerProfile& profile, E_ITEM_RARITY rarity = E_ITEM_RARITY::RARE) const {
        const auto found = profile.PlayerInventory.SavedGameChests.find(rarity);
        return found == profile.PlayerInventory.SavedGameChests.end() ? 0 : found->second;
    }

    /// As the kraken's head going down and the end of the last hunt do, to a profile that had sunk so many before.
    static void SinkAKraken(int sunkBefore) {
        Profile().TotalKrakensKilled = sunkBefore;
        GameManager::OnKrakenKilled.Raise();
        BountyManager& bounty = *GameManager::BOUNTY_MANAGER;
        // RemoveBounty moves the hunt on towards its last stage. The loop stops at ROYAL_NAVY, and
        // the one call after it ends that hunt and brings the KRAKEN stage.
        while (bounty.CurrentStage() < E_WANTED_STAGE::ROYAL_NAVY)
            bounty.RemoveBounty();
        bounty.RemoveBounty();
        ASSERT_EQ(bounty.CurrentStage(), E_WANTED_STAGE::KRAKEN);
    }

    std::vector<Ref<ShipItem>> Cards;
};

TEST_F(ChestScreens, OpeningTakesTheChestAndGivesEachCardOnceEvenIfTheGameDiesAtOnce) {
    UIOpenChest_Game& screen = QueueChest(true);
    std::vector<int> before;
    for (const Ref<ShipItem>& card : Cards)
        before.push_back(Owned(card, Profile()));
    ASSERT_EQ(GameChests(Profile()), 1);

    screen.OpenChest();
    // The second tap must change nothing, or the counts below would rise by 2. No frame runs
    // between the taps and the read of the file, so the save has to be made inside OpenChest
    // itself rather than later in an animation.
    screen.OpenChest();

    // What a game killed right after the tap would find on the next launch.
    const Held<PlayerProfile> saved = ProfileOnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(GameChests(*saved), 0) << "the chest must not come back to be opened again";
    for (size_t i = 0; i < Cards.size(); ++i) {
        EXPECT_EQ(Owned(Cards[i], *saved), before[i] + 1) << Cards[i]->ID;
        EXPECT_EQ(Owned(Cards[i], Profile()), before[i] + 1) << "a second tap opens nothing";
    }
}

TEST_F(ChestScreens, AnOpeningWithNoChestBehindItLeavesTheHeldChestsAlone) {
    Profile().PlayerInventory.GiveGameChest(E_ITEM_RARITY::RARE, 2);
    // With StandsForStoredChest false the opening gives its cards but takes no chest, so the two
    // stored ones stay in memory and in the file.
    UIOpenChest_Game& screen = QueueChest(false);
    screen.OpenChest();
    EXPECT_EQ(GameChests(Profile()), 2);
    EXPECT_EQ(GameChests(*ProfileOnDisk()), 2);
}

// A game left while a chest's screen waits to be opened (the screen pauses the run, and a pause saves): a chest found
// at sea is held for later, but a boss's chest is not, since its boss stands again next run with the same chest.
TEST_F(ChestScreens, AChestTakenButNotOpenedIsHeldForLaterUnlessItIsABosssChest) {
    constexpr E_ITEM_RARITY Rarity = E_ITEM_RARITY::UNCOMMON;
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss chest" : "chest found at sea");
        // Everything that the first pass changed is set back, so that the boss pass starts with
        // the crab undefeated at level 1 and exactly one chest held.
        Profile().PlayerLevel = 1;
        Profile().ResetBosses();
        Profile().PlayerInventory.SavedGameChests = {{Rarity, 1}};
        Ref<CollectableItem_Chest> chest;
        if (boss) {
            BossItemReward::SpawnReward(E_BOSS_TYPE::CRAB, Vec3(12, 0, 20), Vec3(0, 0, 40));
            chest = Scene::Find<CollectableItem_Chest>();
        } else {
            chest = BrinkoObjectManager::Instance->GetCollectable<CollectableItem_Chest>(
                E_COLLECTABLE_ITEM::CHEST_UNCOMMON);
            chest->ChestRarity = Rarity;
            chest->RewardsToGive = Cards;
            chest->Self().SetActive(true);
        }
        ASSERT_TRUE(chest);
        ASSERT_EQ(chest->ChestRarity, Rarity);
        chest->OnCollected();
        RunFrames(3);
        auto* screen = Scene::Find<UIOpenChest_Game>();
        ASSERT_TRUE(screen);
        PlayerProfile::SaveProfile();

        Held<PlayerProfile> left = ProfileOnDisk();
        ASSERT_TRUE(left);
        // The chest found at sea was stored when it was collected, so 1 becomes 2; the boss's
        // chest adds nothing and the count stays 1.
        EXPECT_EQ(GameChests(*left, Rarity), boss ? 1 : 2) << "what a game killed before the opening finds";
        EXPECT_FALSE(left->HasDefeatedBossAtLevel(E_BOSS_TYPE::CRAB, 1));

        // Opening takes the stored chest, from 2 back to 1, or for the boss takes none and records
        // the defeat instead. The defeat is not saved earlier, so a game killed before this meets
        // the boss again.
        screen->OpenChest();
        RunFrames(3);
        EXPECT_EQ(GameChests(Profile(), Rarity), 1) << "the chest held before is never taken for a boss's";
        EXPECT_EQ(GameChests(*ProfileOnDisk(), Rarity), 1);
        EXPECT_EQ(ProfileOnDisk()->HasDefeatedBossAtLevel(E_BOSS_TYPE::CRAB, 1), boss);
        TurnAndCollectCards(*screen);
        ASSERT_FALSE(screen->Self().IsActiveInScene());
    }
}

// Whatever earned the chest was saved before its screen could open: a game killed in between must find the chest in
// the hold on its next launch, and the opening must take that same chest rather than give one more.
TEST_F(ChestScreens, AChestThatWaitsForItsScreenIsInTheSaveFirstAndTheOpeningTakesIt) {
    using enum E_ITEM_RARITY;
    // One way of earning a chest. Earn must leave the chest in the save by the time it returns;
    // Then closes the popup that stands before the opening, and does nothing for sources that have
    // none.
    struct Source {
        std::string_view Cause;
        E_ITEM_RARITY Rarity;
        std::function<void()> Earn;
        /// What the player does after the chest is earned, with the game still able to be killed, until its opening.
        std::function<void()> Then = [] {};
    };
    // The battle-pass ship case needs the ship to be owned already, since only then does its
    // reward become an uncommon chest.
    Profile().GiveShip(Ship::GetPlayerShip("Tarpot"));
    const Held<Item_PirateRankReward> rankCard = MakeAsset<Item_PirateRankReward>();
    rankCard->RewardToGive = &Resources::Require<PirateRankReward_Chest>("PirateRankRewards/Chest");
    rankCard->ItemName = rankCard->RewardToGive->GetRewardName();
    rankCard->IconName = rankCard->RewardToGive->GetRewardIcon();
    const Ref<UIPirateRankReward> rankPopup =
        TryGetComponentInChildren<UIPirateRankReward>(InGameHUD::Instance->Self());
    const Source sources[] = {
        {"a third kraken sunk, its screen still up", RARE,
         [] {
             // Two sunk before make this the third, which earns a rare chest.
             Profile().TotalKrakensKilled = 2;
             GameManager::OnKrakenKilled.Raise();
             SpawnCopy(Resources::Require<UIKrakenKilledScreen>("UI/Screens/Screen_KrakenKilled"));
             RunFrames(1);
         },
         [] {
             auto* kraken = Scene::Find<UIKrakenKilledScreen>();
             ASSERT_TRUE(kraken);
             // Closed twice, as by a double tap, which must not queue a second opening.
             kraken->CloseMenu();
             kraken->CloseMenu();
         }},
        {"a pirate rank's chest, its popup still up", COMMON,
         [&] {
             InGameHUD::Instance->OpenPirateRankRewardsMenu(rankCard);
             RunFrames(3);
             ASSERT_TRUE(rankPopup && rankPopup->Self().IsActiveInScene());
         },
         [&] {
             rankPopup->CloseButton->Click();
             rankPopup->CloseButton->Click();
         }},
        {"a battle-pass ship already owned", UNCOMMON,
         [] { BattlePass::BattlePassReward_Ship("Tarpot").GiveReward(1); }},
        {"a battle-pass chest", LEGENDARY, [] { BattlePass::BattlePassReward_Chest("legendary chest").GiveReward(1); }},
    };
    for (const Source& source : sources) {
        SCOPED_TRACE(source.Cause);
        const int held = GameChests(Profile(), source.Rarity);
        source.Earn();
        // With n chests held before, the file must show n + 1 here, before anything is closed or
        // opened, and n again once the chest has been opened.
        const Held<PlayerProfile> killedNow = ProfileOnDisk();
        ASSERT_TRUE(killedNow);
        EXPECT_EQ(GameChests(*killedNow, source.Rarity), held + 1);
        source.Then();

        RunFrames(3);
        auto* screen = Scene::Find<UIOpenChest_Game>();
        ASSERT_TRUE(screen && screen->Self().IsActiveInScene());
        EXPECT_EQ(screen->ChestReward.ChestRarity, source.Rarity);
        screen->OpenChest();
        EXPECT_EQ(GameChests(Profile(), source.Rarity), held);
        EXPECT_EQ(GameChests(*ProfileOnDisk(), source.Rarity), held);
        TurnAndCollectCards(*screen);
        ASSERT_FALSE(screen->Self().IsActiveInScene());
        // These frames give a second opening, had one been queued, the time to appear.
        RunFrames(3);
        ASSERT_FALSE(screen->Self().IsActiveInScene()) << "one chest earned, one opening";
        EXPECT_EQ(GameChests(*ProfileOnDisk(), source.Rarity), held);
    }
}

TEST_F(ChestScreens, TheCardsOfAnOpeningReachTheFileTogetherThoughSomeSaveAsTheyAreGiven) {
    Cards = {ShipItem::GetItemById("dabloons"), ShipItem::GetItemById("xp_common")};
    for (const Ref<ShipItem>& card : Cards)
        card->Init();
    // One point short of the next level, so that the xp card raises the level-up event while the
    // cards are being given.
    Profile().PlayerXP = Profile().PlayerMaxXP - 1;
    UIOpenChest_Game& screen = QueueChest(true);
    const int held = GameChests(Profile());
    const int dabloons = Profile().PlayerInventory.CollectedDabloons;
    Held<PlayerProfile> midway;
    // The event fires while OpenChest is still giving cards, after the dabloons, so the file read
    // here shows whether a save slipped out between the two.
    GameManager::OnPlayerDidLevelUp.Add(Owner(), [&] { midway = ProfileOnDisk(); });
    screen.OpenChest();
    ASSERT_TRUE(midway) << "the second card gives a level";
    EXPECT_EQ(GameChests(*midway), held) << "a game killed between the cards still holds the chest";
    EXPECT_EQ(midway->PlayerInventory.CollectedDabloons, dabloons) << "and none of its cards";
    // By now the save holds the whole opening: the chest is gone, and the dabloons and the new
    // level are in.
    const Held<PlayerProfile> after = ProfileOnDisk();
    EXPECT_EQ(GameChests(*after), held - 1);
    EXPECT_GT(after->PlayerInventory.CollectedDabloons, dabloons);
    EXPECT_EQ(after->PlayerLevel, Profile().PlayerLevel);
}

TEST_F(ChestScreens, AKrakensChestIsInTheSaveFromTheKillOnAndOpensOnce) {
    using enum E_ITEM_RARITY;
    const int held = GameChests(Profile(), RARE);
    // With two sunk before, this is the third kraken, and its rare chest is stored without waiting
    // for the screen.
    SinkAKraken(2);
    EXPECT_EQ(GameChests(*ProfileOnDisk(), RARE), held + 1) << "a game killed before the kraken's screen";
    EXPECT_EQ(ProfileOnDisk()->TotalBountiesKilled, Profile().TotalBountiesKilled) << "written with the hunt's end";
    RunFrames(3);
    auto* kraken = Scene::Find<UIKrakenKilledScreen>();
    ASSERT_TRUE(kraken);
    RunSeconds(1);
    EXPECT_EQ(kraken->Rarity, RARE);
    EXPECT_EQ(GameChests(*ProfileOnDisk(), RARE), held + 1) << "a game killed while it shows";

    kraken->CloseMenu();
    RunFrames(3);
    auto* screen = Scene::Find<UIOpenChest_Game>();
    ASSERT_TRUE(screen && screen->Self().IsActiveInScene());
    EXPECT_EQ(screen->ChestReward.ChestRarity, RARE);
    screen->OpenChest();
    EXPECT_EQ(GameChests(*ProfileOnDisk(), RARE), held) << "the opening takes the chest that the kill stored";
    TurnAndCollectCards(*screen);
}

TEST_F(ChestScreens, CardsMustAllBeTurnedBeforeTheyAreCollectedAndThenTheRunGoesOn) {
    UIOpenChest_Game& screen = QueueChest(true);
    screen.OpenChest();
    // OpenChest gives the cards at once, but the screen deals them over time, so the test waits
    // before it looks at them.
    RunSeconds(3);
    ASSERT_EQ(screen.Cards.size(), 3u);
    EXPECT_FALSE(screen.AllCardsRevealed());
    screen.ChestButtonClicked();
    RunSeconds(1);
    EXPECT_TRUE(screen.Self().IsActiveInScene()) << "unturned cards keep the screen open";
    EXPECT_TRUE(GameManager::GameIsPaused());

    for (const Ref<BrinkoRewardCard>& card : screen.Cards)
        card->OnClick();
    RunSeconds(1.5f);
    ASSERT_TRUE(screen.AllCardsRevealed());
    screen.ChestButtonClicked();
    RunSeconds(1.5f);
    EXPECT_FALSE(screen.Self().IsActiveInScene());
    EXPECT_FALSE(GameManager::GameIsPaused()) << "the HUD's queue is told that the screen has closed";
}

// A card of coins, turned over, spills them from its foot: on the chest screen of the captains' page as on the one at
// sea.
TEST_F(ChestScreens, ATurnedCardOfCoinsShowersThemOnTheTitleScreenAsAtSea) {
    // Sea comes first: that pass needs InGameHUD::Instance, while the other leaves the MainMenu
    // scene loaded.
    for (const bool title : {false, true}) {
        SCOPED_TRACE(title ? "the captains' page" : "at sea");
        UIOpenChest* screen = nullptr;
        if (title) {
            Scene::LoadNow("MainMenu");
            RunFrames(2);
            Profile().PlayerInventory.GiveChest(E_ITEM_RARITY::RARE, 1);
            MainMenuController::Instance->OpenChestMenu(true);
            RunSeconds(2);
            screen = Scene::Find<UIOpenChest_IAP>();
        } else {
            screen = &QueueChest(true);
        }
        ASSERT_TRUE(screen);
        screen->OpenChest();
        RunSeconds(3);
        ASSERT_FALSE(screen->Cards.empty());
        BrinkoRewardCard& card = *screen->Cards.front();
        // The first card is set up again as coins, because the cards that were dealt need not be
        // coins and might spill nothing.
        const Ref<ShipItem> gold = ShipItem::GetItemById("gold_common");
        gold->Init();
        card.SetupCard(gold.Get());
        card.OnClick();
        RunSeconds(1.5f);

        // Looked for while the shower is still running: a second and a half after the click there
        // must be live particles, not just an emitter.
        const std::vector<Ref<ParticleEmitter>> showers = card.RewardTransform->GetAllInChildren<ParticleEmitter>();
        ASSERT_FALSE(showers.empty()) << "no shower under the card's foot";
        EXPECT_TRUE(showers.front()->IsPlaying());
        EXPECT_GT(showers.front()->LiveCount(), 0);
        EXPECT_EQ(showers.front()->Self().Layer(), card.Self().Layer());
    }
}

} // namespace
} // namespace skerrow
