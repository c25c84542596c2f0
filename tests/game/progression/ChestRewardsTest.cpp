/*
 * Tests what chests hold and how their cards are given. GenerateUniqueChestRewards_Game deals the
 * cards of a chest by level, BrinkoRewards fills chests by level or by rarity, shuffles cards and
 * pays them into the profile, and BossItemReward spawns a boss's chest in the world. Since the
 * draws are random, rules that must hold are checked on every draw, while things that may only
 * sometimes happen are gathered over many draws and checked once at the end.
 */
#include "game/items/ShipItem.h"
#include "game/items/kinds/ConsumableItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/progression/rewards/BrinkoRewards.h"
#include "game/progression/rewards/ChestRewardsData.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "tests/support/SeaTest.h"

#include <set>

namespace skerrow {
namespace {

// Enough draws for the things that only sometimes happen to turn up at least once in practice;
// with far fewer, those tests could fail by chance.
constexpr int Draws = 300;

bool IsConsumable(const ShipItem* item) {
    return item->ItemType == E_ITEM_TYPE::CONSUMABLE;
}

// A set drops duplicates and ignores order: a size of 3 proves three different cards, and two
// equal sets prove only that the same ids are present.
std::set<std::string> IdsOf(const std::vector<Ref<ShipItem>>& cards) {
    std::set<std::string> ids;
    for (const ShipItem* card : cards)
        ids.insert(card->ID);
    return ids;
}

using ChestRewards = SeaTest;

TEST_F(ChestRewards, AGameChestDealsThreeDifferentCardsWithAtMostOneItem) {
    for (const int level : {1, 6, 15, 30}) {
        Profile().PlayerLevel = level;
        bool sawAnItemAfterTwoConsumables = false;
        for (int draw = 0; draw < Draws; ++draw) {
            GenerateUniqueChestRewards_Game chest;
            const std::vector<Ref<ShipItem>> cards = chest.GenerateRewards(level);
            ASSERT_EQ(cards.size(), 3u) << level;
            EXPECT_EQ(IdsOf(cards).size(), 3u) << "never the same card twice in one chest";
            EXPECT_LE(std::ranges::count_if(cards, [](const ShipItem* card) { return !IsConsumable(card); }), 1);
            sawAnItemAfterTwoConsumables |= IsConsumable(cards[0]) && IsConsumable(cards[1]) && !IsConsumable(cards[2]);
        }
        EXPECT_TRUE(sawAnItemAfterTwoConsumables) << "the third card may still be an item, at level " << level;
    }
}

TEST_F(ChestRewards, HigherChestLevelsDrawRarerCards) {
    const auto meanRarity = [](int level) {
        Profile().PlayerLevel = level;
        int total = 0;
        for (int draw = 0; draw < Draws; ++draw)
            for (const ShipItem* card : BrinkoRewards::PopulateChest(level))
                total += ToInt(card->ItemRarity);
        // Three cards a chest are assumed, so the mean is over 900 cards; the cast comes before
        // the division, which would otherwise drop the fraction.
        return static_cast<float>(total) / (Draws * 3);
    };
    const float novice = meanRarity(1);
    const float veteran = meanRarity(20);
    EXPECT_LT(novice, veteran);
    EXPECT_LT(novice, 0.8f) << "a new player's chests are mostly common";
}

TEST_F(ChestRewards, AStoredChestFollowsItsRarityAndMayHoldBossItems) {
    std::map<E_ITEM_RARITY, bool> sawBossItem;
    for (const E_ITEM_RARITY rarity : EnumValues<E_ITEM_RARITY>()) {
        for (int draw = 0; draw < Draws; ++draw) {
            const std::vector<Ref<ShipItem>> cards = BrinkoRewards::PopulateChestIAPChest(rarity);
            ASSERT_EQ(cards.size(), 3u);
            EXPECT_EQ(IdsOf(cards).size(), 3u);
            EXPECT_TRUE(std::ranges::any_of(cards, [&](const ShipItem* card) { return card->ItemRarity >= rarity; }))
                << "a stored chest holds a card of at least its rarity: " << EnumName(rarity);
            // Gathered for each rarity, but only the legendary chest is required to have held a
            // boss item in its 300 draws.
            sawBossItem[rarity] |=
                std::ranges::any_of(cards, [](const ShipItem* card) { return BossItemReward::IsBossItem(card->ID); });
        }
    }
    EXPECT_TRUE(sawBossItem[E_ITEM_RARITY::LEGENDARY]);
}

TEST_F(ChestRewards, AnEmptyCommonPoolGivesACardAgainRatherThanNone) {
    GenerateUniqueChestRewards_Game chest;
    // Rewards holds the cards that the chest has already dealt. Filling it with the whole common
    // pool leaves no common consumable that would not be a repeat.
    chest.Rewards = chest.GenerateConsumeableRewardPool(E_ITEM_RARITY::COMMON);
    ASSERT_FALSE(chest.Rewards.empty());
    const Ref<ShipItem> card = chest.GetRandomConsumableItem(E_ITEM_RARITY::UNCOMMON);
    if (card->ItemRarity == E_ITEM_RARITY::UNCOMMON)
        SUCCEED() << "there were uncommon cards left";
    for (const Ref<ShipItem>& item : chest.GenerateConsumeableRewardPool(E_ITEM_RARITY::UNCOMMON))
        chest.Rewards.push_back(item);
    // Now both pools are used up. The draw must still end, so it logs the error and hands out a
    // common card that was already dealt.
    const Ref<ShipItem> again = chest.GetRandomConsumableItem(E_ITEM_RARITY::UNCOMMON);
    ASSERT_TRUE(again) << "the draw ends, with a card";
    EXPECT_EQ(again->ItemRarity, E_ITEM_RARITY::COMMON);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("GetRandomConsumableItem item is NULL")));
}

TEST_F(ChestRewards, GivingCardsGivesEachOnceAndSaves) {
    std::vector<Ref<ShipItem>> cards{ShipItem::GetItemById("long_nine"), ShipItem::GetItemById("icicles"),
                                     ShipItem::GetItemById("gold_rare")};
    BrinkoRewards::ShuffleRewards(cards);
    // Read after the shuffle, which readies the cards and with that sets the amount; a value read
    // earlier might not be the one that GiveRewards pays.
    const int purse = dynamic_cast<ConsumableItem&>(*ShipItem::GetItemById("gold_rare")).Amount;
    ASSERT_GE(purse, 350) << "a shuffled card is readied";
    Inventory& inventory = Profile().PlayerInventory;
    const int nines = inventory.GetTotalItemCount("long_nine");
    const int icicles = inventory.GetTotalItemCount("icicles");
    const int gold = inventory.GetCurrencyAmount(E_CURRENCY_TYPE::GOLD);
    BrinkoRewards::GiveRewards(cards);
    EXPECT_EQ(inventory.GetTotalItemCount("long_nine"), nines + 1);
    EXPECT_EQ(inventory.GetTotalItemCount("icicles"), icicles + 1);
    EXPECT_EQ(inventory.GetCurrencyAmount(E_CURRENCY_TYPE::GOLD), gold + purse);

    BrinkoRewards::GiveRewards({});
    // ElementsAre allows exactly one error, so this also fails if giving the three cards above
    // logged anything.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("No rewards to give!")));
}

TEST_F(ChestRewards, TheShufflesKeepTheCardsAndTheCopyLeavesItsSource) {
    const std::vector<Ref<ShipItem>> original{ShipItem::GetItemById("long_nine"), ShipItem::GetItemById("icicles"),
                                              ShipItem::GetItemById("gold_rare"), ShipItem::GetItemById("diamond")};
    std::vector<Ref<ShipItem>> copy = original;
    // Repeated because a single shuffle may happen to leave the order as it was, and then a change
    // to the source would go unnoticed.
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<Ref<ShipItem>> shuffled = BrinkoRewards::ShuffleRewardsNewArray(copy);
        EXPECT_EQ(copy, original);
        EXPECT_EQ(IdsOf(shuffled), IdsOf(original));
    }
    EXPECT_EQ(&BrinkoRewards::ShuffleRewards(copy), &copy);
    EXPECT_EQ(IdsOf(copy), IdsOf(original));
    EXPECT_EQ((ChestRewardsData{E_ITEM_RARITY::RARE, {original[0], original[1]}}).ToString(),
              "Rare Rewards: long_nine, icicles");
}

TEST_F(ChestRewards, ABossChestFliesFromTheBossTowardsTheIslandWithItsLevelsItems) {
    const Vec3 boss{12, 3, 20};
    const Vec3 island{0, 0, 40};
    BossItemReward::SpawnReward(E_BOSS_TYPE::CRAB, boss, island);
    const std::vector<Ref<CollectableItem_Chest>> chests = Scene::FindAll<CollectableItem_Chest>();
    ASSERT_EQ(chests.size(), 1u);
    CollectableItem_Chest& chest = *chests[0];
    EXPECT_EQ(chest.SpawnType, E_COLLECTABLE_SPAWN_TYPE::ARC_TO_POSITION);
    EXPECT_EQ(chest.TargetPosition(), island);
    EXPECT_EQ(chest.ChestRarity, E_ITEM_RARITY::UNCOMMON);
    EXPECT_EQ(IdsOf(chest.RewardsToGive), (std::set<std::string>{"chain_shot", "gold_uncommon", "story_trident_top"}));
    EXPECT_EQ(BossItemReward::GetLevel20RewardItem(E_BOSS_TYPE::CRAB)->ID, "thunder_hammer");
    // Ids are matched without regard to case.
    EXPECT_TRUE(BossItemReward::IsBossItem("THUNDER_hammer"));

    // At level 20, three kills beat every level of the crab, so the next chest is filled by the
    // player's level instead of from the boss's own items.
    Profile().PlayerLevel = 20;
    for (int kill = 0; kill < 3; ++kill)
        Profile().KillBoss(E_BOSS_TYPE::CRAB);
    RunSeconds(3);
    // The first chest is switched off so that the search below finds the new one alone.
    chest.Self().SetActive(false);
    BossItemReward::SpawnReward(E_BOSS_TYPE::CRAB, boss, island);
    const std::vector<Ref<CollectableItem_Chest>> later = Scene::FindAll<CollectableItem_Chest>();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0]->ChestRarity, E_ITEM_RARITY::COMMON) << "with every level beaten, a common chest by level";
    EXPECT_EQ(later[0]->RewardsToGive.size(), 3u);
}

} // namespace
} // namespace skerrow
