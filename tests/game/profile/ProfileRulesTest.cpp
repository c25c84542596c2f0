/*
 * Checks the exact arithmetic and order of the profile's rules, from currency and boosts to
 * loadouts, boss tiers and blueprints. Many tests load the sample save as Anne's profile, apply
 * one rule in memory and compare the result with a fixed value. Where a test reads the disk with
 * no save before it, it checks whether the rule wrote the file by itself. The expected numbers
 * build on the sample's own figures, such as 1000 gold, 6 goods and 42 experience, so a change to
 * the sample shifts them.
 */
#include "tests/game/profile/ProfileTest.h"

#include "game/core/managers/GameManager.h"
#include "game/profile/Blueprint.h"
#include "game/profile/NameContainer.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/Ship.h"

namespace skerrow {

namespace {

using namespace testing;
using enum E_REWARD_SOURCE_TYPE;
using ProfileRules = ProfileTest;

TEST(Currency, ComparesGoldFirstAndNeverOwes) {
    // The first kind that differs decides: 10 gold beats 9 whatever the diamonds, and a single
    // ruby outranks 100 emeralds.
    EXPECT_EQ((Currency{.Gold = 10}).CompareTo({.Gold = 9, .Diamond = 50}), 1);
    EXPECT_EQ((Currency{.Emerald = 100}).CompareTo({.Ruby = 1}), -1);
    // Division drops the fraction towards zero for each kind: -3 / 2 is -1 and 7 / 2 is 3.
    EXPECT_EQ((Currency{3, -3, 0, 1, 7} / 2), (Currency{1, -1, 0, 0, 3}));
    // A part that is no number reads as 0, but there must be five parts, so four are refused.
    EXPECT_EQ(Currency::TryParse("1#x#3#4#5", '#'), (Currency{1, 0, 3, 4, 5}));
    EXPECT_FALSE(Currency::TryParse("1#2#3#4", '#'));

    Currency purse{10, 10, std::numeric_limits<int>::max()};
    purse.TakeCurrency({.Gold = 25, .Emerald = 4});
    // SetCurrencyAmount adds to what is there: emeralds go 10 - 4 + 5 = 11. Sapphires already
    // stand at the largest int and stay there instead of overflowing, and taking 25 of 10 gold
    // stops at 0.
    purse.SetCurrencyAmount(E_CURRENCY_TYPE::EMERALD, 5);
    purse.SetCurrencyAmount(E_CURRENCY_TYPE::SAPPHIRE, 1);
    EXPECT_EQ(purse, (Currency{0, 11, std::numeric_limits<int>::max()}));
}

TEST_F(ProfileRules, TheThreeKindsOfGiftAreBoostedAndCountedDifferently) {
    PlayerProfile& anne = Load();
    Inventory& inventory = anne.PlayerInventory;
    const auto gained = [&](auto give) {
        // Purse and run statistics are emptied before each gift, so every pair shows what that one
        // gift paid and what it counted.
        inventory.PlayerCurrency = {};
        anne.CurrentRunStats = {};
        give();
        return std::pair(inventory.PlayerCurrency.Gold, anne.CurrentRunStats.GoldGained);
    };
    // With the sample's gold boost running, 7 gold pays 11. A single gift from the world counts
    // the boosted 11, while a whole currency counts the plain 7. From a chest neither is counted,
    // and the single gift is not boosted either.
    EXPECT_THAT(gained([&] { inventory.GiveCurrencySingle(E_CURRENCY_TYPE::GOLD, 7, WORLD, false); }), Pair(11, 11));
    EXPECT_THAT(gained([&] { inventory.GiveCurrencySingle(E_CURRENCY_TYPE::GOLD, 7, CHEST, false); }), Pair(7, 0));
    EXPECT_THAT(gained([&] { inventory.GiveWholeCurrency({7}, WORLD, false); }), Pair(11, 7));
    EXPECT_THAT(gained([&] { inventory.GiveWholeCurrency({7}, CHEST, false); }), Pair(11, 0));
    anne.TryGivePerk("goods", true);
    inventory.GiveGoods(3);
    // The sample's 6 goods plus 3 counted double under the new boost make 12.
    EXPECT_EQ(inventory.PlayerGoods, 12);
    // None of these gifts saves, so the file still holds the sample's gold.
    EXPECT_EQ(GoldOnDisk(), 1000);
}

TEST_F(ProfileRules, ABoughtBoostIsKeptAndAddsToTheTimeLeft) {
    PlayerProfile& anne = Load();
    // Gold is already boosted in the sample, so the new time is added to what was left of it.
    EXPECT_EQ(anne.TryGivePerk("gold", true)->TimeRemaining(), TimeSpan::Minutes(90));
    EXPECT_EQ(anne.TryGivePerk("goods", true)->TimeRemaining(), TimeSpan::Hours(1));
    // Given again with false, the gold boost no longer comes back from the save, while goods,
    // given with true, does.
    anne.TryGivePerk("gold", false);
    PlayerProfile::SaveProfile();
    EXPECT_TRUE(Reload().HasActivePerk(E_PERK_TYPE::GOODS));
    EXPECT_FALSE(Reload().HasActivePerk(E_PERK_TYPE::GOLD));
}

TEST_F(ProfileRules, AListWithoutNamesProposesNoneInsteadOfFailing) {
    EXPECT_EQ(MakeAsset<NameContainer>()->GetRandomName(), "");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(ProfileRules, LevellingTakesOnlyTheFirstPriceAndIsAnnouncedOnce) {
    // The prices are 100 for level 1 and 150 for level 2. An award of 260 pays the first and
    // leaves 160, which is enough for level 3 but is not reduced by the 150. An award of 5000 ends
    // at level 5 with its experience held at the maximum of 1000.
    for (const auto [award, level, xp, maxXp] :
         {std::array{99, 1, 99, 100}, {120, 2, 20, 150}, {260, 3, 160, 300}, {5000, 5, 1000, 1000}}) {
        PlayerProfile& anne = Load(Everything(R"(level="3" exp="42")", R"(level="1" exp="0")"));
        int announcements = 0;
        GameManager::OnPlayerDidLevelUp.Set(Owner(), [&] { ++announcements; });
        anne.GiveXp(award, {}, CHEST);
        EXPECT_THAT((std::array{anne.PlayerLevel, anne.PlayerXP, anne.PlayerMaxXP}), ElementsAre(level, xp, maxXp));
        // The comparison gives 0 or 1, so an award that climbs several levels must still announce
        // once.
        EXPECT_EQ(announcements, level > 1);
        // Nothing here calls SaveProfile, so GiveXp must have written the new level itself.
        EXPECT_EQ(Reload().PlayerLevel, level);
    }
}

TEST_F(ProfileRules, OnlyWorldExperienceIsMultipliedAndItIsRoundedOnce) {
    PlayerProfile& anne = Load();
    anne.TryGivePerk("xp", true);
    anne.GiveXpMultiplier(0.1f);
    anne.GiveXpMultiplier(0.2f);
    anne.GiveXp(7, {}, WORLD);
    // The world gift gets both the boost and the multiplier of 1.3, which makes 14 of 7; the chest
    // gift below gets the boost alone and makes 11.
    EXPECT_EQ(anne.CurrentRunStats.XPGained, 14);
    anne.GiveXp(7, {}, CHEST);
    EXPECT_EQ(anne.PlayerXP, 42 + 14 + 11);
    // The first quest advances by the experience after boosting, 14 + 11 = 25, while the third
    // does not follow experience at all.
    EXPECT_EQ(anne.CurrentDailyQuests[0]->CurrentValue, 36.25f + 25);
    EXPECT_EQ(anne.CurrentDailyQuests[2]->CurrentValue, 36.25f);
    anne.TakeXpMultiplier(0.1f);
    anne.TakeXpMultiplier(0.2f);
    // The comparison is exact, so taking the multipliers away must leave no floating-point
    // remainder.
    EXPECT_EQ(anne.XpMultiplier, 1);
}

TEST_F(ProfileRules, NoMoreCopiesStayEquippedThanAreOwned) {
    PlayerProfile& anne = Load();
    Inventory& inventory = anne.PlayerInventory;
    anne.GiveItems("Starter", E_SLOT_TYPE::PASSIVE, {"Cannon", "Cannon", "Cannon"});
    anne.GiveItem("Skiff", E_SLOT_TYPE::PASSIVE, "Cannon", 1);
    inventory.SellItem("Cannon", 2);
    // One Cannon is left after the sale, so the surplus copies are cleared from the front and the
    // last slot keeps its own.
    EXPECT_EQ(Passives(anne, "Starter"), (Ids{"", "", "Cannon"}));
    // The two Cannons bring 25 gold each, and the sale saves by itself.
    EXPECT_EQ(GoldOnDisk(), 1050);
    // This takes the last Cannon, so its record goes from the inventory and the ships may no
    // longer carry it.
    inventory.TryTakeItem(inventory.PlayerItems.front().ID, 1);
    EXPECT_EQ(inventory.GetOwnedItems(), (Ids{"Shotgun_Tutorial", "Crate"}));
    EXPECT_THAT(Passives(anne, "Skiff"), Each(Ne("Cannon")));
}

TEST_F(ProfileRules, StacksCountNewPiecesAndRefuseConsumables) {
    Inventory& inventory = Load().PlayerInventory;
    inventory.GiveItem("Harpoon", 3);
    inventory.GiveItem("Harpoon", 2);
    // Grog is refused with one logged error and no record, which is why the Harpoon stack is still
    // the last item below.
    inventory.PurchaseItem("Grog", 1);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(inventory.PlayerItems.back(), (PlayerItem{"Harpoon", 5, true, 3}));
    inventory.SetItemState("Harpoon", false);
    // Clearing the Harpoon's mark leaves one new item, which the sample itself brought.
    EXPECT_EQ(inventory.GetNewItemCount(), 1);
}

TEST_F(ProfileRules, ABoughtShipTakesOverTheLoadoutWithoutItsGaps) {
    PlayerProfile& anne = Load();
    const auto skiff = Ship::GetPlayerShip("Skiff");
    // The sample already owns the Skiff, so it has to go before a purchase can be charged.
    anne.RemoveShip(skiff);
    anne.PurchaseShip(skiff);
    // A second purchase of an owned ship costs nothing: 1000 gold drops by 300 once.
    anne.PurchaseShip(skiff);
    EXPECT_EQ(anne.PlayerInventory.PlayerCurrency.Gold, 700);
    EXPECT_EQ(anne.NextShipID, "Skiff");
    // The Starter's Cannon, gap and Crate move over as Cannon and Crate, and its own slots are
    // left empty.
    EXPECT_EQ(anne.GetPlayerShip("Skiff").GetAllItems(), (Ids{"Cannon", "Crate"}));
    EXPECT_THAT(anne.GetPlayerShip("Starter").GetAllItems(), Each(""));
    EXPECT_TRUE(anne.PlayerInventory.OwnsItem("Shotgun_Tutorial"));
    EXPECT_TRUE(Reload().OwnsShip("Skiff")) << "the save that records the price must record the ship";
}

TEST_F(ProfileRules, ChestsAreListedRarestFirstWithGameChestsLast) {
    using enum E_ITEM_RARITY;
    Inventory& inventory = Load().PlayerInventory;
    inventory.TakeChest(COMMON);
    inventory.TakeChest(LEGENDARY);
    // The flag marks a game chest. Rarity sorts first, and the flag decides only between chests of
    // equal rarity.
    EXPECT_THAT(inventory.GetChestRarities(),
                ElementsAre(FieldsAre(RARE, false), FieldsAre(RARE, true), FieldsAre(COMMON, false)));
    inventory.TakeGameChest(RARE);
    // Taking the last chest of a rarity removes its entry instead of leaving a zero.
    EXPECT_THAT(inventory.SavedGameChests, IsEmpty());
}

TEST_F(ProfileRules, BossTiersFallInOrderAsFarAsThePlayersLevel) {
    PlayerProfile& anne = Load();
    anne.PlayerLevel = 12;
    // The tiers are 1, 10 and 20. The first two kills clear 1 and 10, but level 12 is short of 20,
    // so the third changes nothing.
    for (int next : {10, 20, 20}) {
        anne.KillBoss(E_BOSS_TYPE::SHARK);
        EXPECT_EQ(anne.GetLowestUndefeatedBossLevel(E_BOSS_TYPE::SHARK), next);
    }
    EXPECT_TRUE(anne.HasDefeatedBossAtLevel(E_BOSS_TYPE::SHARK, 0));
    // A level between tiers is judged by the tier below it: 19 by tier 10, which is beaten, and 99
    // by tier 20, which is not.
    EXPECT_TRUE(anne.HasDefeatedBossAtLevel(E_BOSS_TYPE::SHARK, 19));
    EXPECT_FALSE(anne.HasDefeatedBossAtLevel(E_BOSS_TYPE::SHARK, 99));
    EXPECT_EQ(anne.GetLowestUndefeatedBossLevel(E_BOSS_TYPE::DRAGON_WATER), -1);
}

TEST(SavedRecords, ATextThatDoesNotReadKeepsWhatReadBeforeIt) {
    using Texts = std::pair<std::string_view, std::string_view>;
    constexpr std::string_view standing = "1$False#10$False#20$False";
    // With the right number of tiers, reading stops at the first bad one and the rest stay False.
    // With too few or too many, the whole text is refused, even the tiers that would read.
    for (const auto& [saved, read] : {Texts{"1$True#10$True#20$False", "1$True#10$True#20$False"},
                                      {"1$True#10#20$True", "1$True#10$False#20$False"},
                                      {"1$True#10$True", standing},
                                      {"1$True#10$True#20$True#30$True", standing},
                                      {"", standing}})
        EXPECT_EQ(SavedBossData(E_BOSS_TYPE::CRAB, saved).GenerateSaveString(), read) << saved;

    // One object takes both texts in turn, so each parse must replace the earlier entries. A bad
    // entry becomes False#0 to hold its position, and parts after the second are ignored.
    SavedStructureData forge;
    for (const auto& [saved, read] :
         {Texts{"", "False#0"}, {"True#2,x,False#y,True#3#9", "True#2,False#0,False#0,True#3"}}) {
        forge.TryParseOwnedData(saved);
        EXPECT_EQ(forge.GetOwnedDataString(), read) << saved;
    }
}

TEST_F(ProfileRules, RankAdvancesOneTierForEachGift) {
    PlayerProfile& anne = Load(Everything(R"(SeasonIndex="1")", R"(SeasonIndex="0")"));
    EXPECT_EQ(anne.SavedBattlePass.GetTierDelta(), 0.5f);
    EXPECT_TRUE(anne.SavedBattlePass.OwnsFreeReward(0));
    anne.SetNextBattlePassSeason();
    EXPECT_FALSE(anne.SavedBattlePass.OwnsFreeReward(0));
    // The first 250 points suffice for two tiers but advance one, and a gift of 0 then collects
    // the other. The total of 251 is short of the 300 that the next tier needs.
    for (const auto [gift, tier] : {std::array{250, 1}, {0, 2}, {1, 2}}) {
        anne.GiveBattlePassRank(gift);
        EXPECT_EQ(anne.GetBattlePassTierIndex(), tier);
    }
    EXPECT_EQ(anne.GetBattlePassRankDeltaString(), "251 / 300");
}

TEST_F(ProfileRules, TimeAwayIsAddedOnlyToUnfinishedStructures) {
    PlayerProfile& anne = Load();
    anne.AddBuildTimeToAllSavedStructures(20);
    // The structure has 50 of 100 seconds and was stamped 30 seconds before noon. The first call
    // makes it 70, and 70 + 30 completes it, so the second call adds nothing.
    anne.AddBuildTimeToAllSavedStructures(20);
    EXPECT_TRUE(anne.SavedStructures[0].IsBuildComplete());
    EXPECT_EQ(anne.SavedStructures[0].CurrentBuildTime, 70);
}

TEST_F(ProfileRules, CompletionLeavesOutConsumablesAndMissionCargo) {
    EXPECT_FLOAT_EQ(Load().GetPercentComplete(), 4.f / 5);
}

TEST_F(ProfileRules, BlueprintsMatchPartsOfRecipesWithActiveItemsFirst) {
    const auto matches = [](const Ids& placed) {
        return Join(Blueprint::FindAllMatchingBlueprints(placed), " ", [](auto match) { return match->BlueprintID(); });
    };
    // The placed items must fit within a recipe, copies included, so a second Cannon rules out all
    // but "long" and a third rules out that too.
    EXPECT_EQ(matches({"Cannon"}), "active long short");
    EXPECT_EQ(matches({"Cannon", "Cannon"}), "long");
    EXPECT_EQ(matches({"Cannon", "Cannon", "Cannon"}), "");
    // Unlike the search above, this one wants the complete recipe, so a lone Cannon finds nothing.
    EXPECT_EQ(Blueprint::FindBlueprintFromItemIds({"Harpoon", "Cannon", "Cannon"})->BlueprintID(), "long");
    EXPECT_FALSE(Blueprint::FindBlueprintFromItemIds({"Cannon"}));
    EXPECT_FALSE(Blueprint::IsItemUpgradeable("Harpoon"));
}

TEST_F(ProfileRules, PayingForABlueprintTakesEveryCostButGivesNothing) {
    Load();
    Blueprint::IsItemUpgradeable("Cannon")->PurchaseItem();
    // Reading back from disk shows that the purchase saved all its costs together: 100 gold, 5
    // goods, the 8 collected dabloons and the Cannons used.
    const Inventory& saved = Reload().PlayerInventory;
    EXPECT_THAT((std::array{saved.PlayerCurrency.Gold, saved.PlayerGoods, saved.CollectedDabloons,
                            saved.GetTotalItemCount("Cannon")}),
                ElementsAre(900, 1, 0, 2));
    EXPECT_FALSE(saved.OwnsItem("Harpoon"));
}

} // namespace

} // namespace skerrow
