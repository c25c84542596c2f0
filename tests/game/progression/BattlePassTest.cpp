/*
 * Tests the battle pass: its rank, its tiers, its prices and the claiming of its rewards. Rank
 * gained through GiveRank or the menu moves TierIndex, the menu opens UIClaimTier for tiers that
 * are reached but unclaimed, and claiming marks a tier's free and paid tracks in TierRewardStates
 * while the rewards go to the profile. TierIndex can lag behind Rank, so several tests set or read
 * the two apart. Tests that use the tier row or the claim screen open the menu first with
 * OpenMenu.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/progression/battlepass/BattlePassRewardKinds.h"
#include "game/progression/battlepass/UIBattlePassClaim.h"
#include "game/progression/battlepass/UIBattlePassMenu.h"
#include "game/progression/battlepass/UIBattlePassTier.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using namespace BattlePass;

/// A run on the real seasons, whose tier k asks for 100 × (k + 1) rank.
class BattlePassTest : public SeaTest {
protected:
    static SavedBattlePassData& Pass() { return Profile().SavedBattlePass; }
    static UIBattlePassMenu& Menu() { return *UIBattlePassMenu::Instance(); }

    static void OpenMenu() {
        Menu().Initialize();
        Menu().Self().SetActive(true);
        RunFrames();
    }
    // Counts the claimed tracks of a tier, from 0 to 2, so 2 means that both the free and the paid
    // reward are marked. An unknown tier throws from at() instead of being added.
    static int Claimed(int tier) {
        const auto& state = Pass().TierRewardStates.at(tier);
        return (state.FreeState == RewardState::Claimed) + (state.PaidState == RewardState::Claimed);
    }
};

TEST_F(BattlePassTest, AnIdDecidesTheKindOfItsReward) {
    using enum E_BATTLE_PASS_REWARD_TYPE;
    // The whole id matters, not just a word in it: good and goods are both GOODS but good goods is
    // NONE, and xp_small is NONE while perk_xp_common is a BOOST.
    const std::vector<std::pair<std::string, E_BATTLE_PASS_REWARD_TYPE>> cases = {
        {"gold", CURRENCY},      {"Emerald", CURRENCY},
        {"gems", NONE},          {"dabloons", DABLOONS},
        {"goods", GOODS},        {"Good", GOODS},
        {"good goods", NONE},    {"XP", XP},
        {"xp_small", NONE},      {"rare chest", CHEST},
        {"key_uncommon", KEY},   {"mercenary", MERCENARY},
        {"scrap_medium", SCRAP}, {"extra_life", LIVES},
        {"Cannon_Brass", ITEM},  {"perk_xp_common", BOOST},
        {"Tarpot", SHIP},        {"", NONE},
    };
    for (const auto& [id, kind] : cases)
        EXPECT_EQ(BattlePassRewardProcessor::DetermineRewardType(id), kind) << id;

    EXPECT_EQ(BattlePassReward_Currency("Emerald").CurrencyType, E_CURRENCY_TYPE::EMERALD);
    // The word uncommon ends in common, so a search for common alone would take key_uncommon for a
    // COMMON key; this check and the next tell the two apart.
    EXPECT_EQ(BattlePassReward_Key("key_uncommon").Rarity, E_ITEM_RARITY::UNCOMMON);
    EXPECT_EQ(BattlePassReward_Key("key_common").Rarity, E_ITEM_RARITY::COMMON);
    EXPECT_EQ(BattlePassReward_Chest("legendary chest").Rarity, E_ITEM_RARITY::LEGENDARY);
    EXPECT_EQ(BattlePassReward_HealScrap("scrap_medium").DisplayName(), "Medium Scrap");
}

TEST_F(BattlePassTest, ACurrencyRewardIsDescribedByTheCurrencysPlural) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"gold", "Gold."},   {"emerald", "Emeralds."}, {"sapphire", "Sapphires."},
        {"ruby", "Rubies."}, {"diamond", "Diamonds."},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(BattlePassReward_Currency(id).Description(), text) << id;
}

TEST_F(BattlePassTest, AChestThatNamesNoRarityIsRefusedAndGivesNothing) {
    // Chest ids that are understood read like legendary chest or rare chest. The form chest_rare
    // is not recognised, although RewardType already says CHEST, so GetReward returns null and
    // logs one error.
    BattlePassTierReward reward{.Id = "chest_rare", .Quantity = 1, .RewardType = E_BATTLE_PASS_REWARD_TYPE::CHEST};
    EXPECT_EQ(reward.GetReward(), nullptr);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("RarityID for chest doesnt match possible values"));
    const int chests = Profile().PlayerInventory.SavedGameChests[E_ITEM_RARITY::RARE];
    reward.GiveReward();
    TakeErrors();
    EXPECT_EQ(Profile().PlayerInventory.SavedGameChests[E_ITEM_RARITY::RARE], chests);
}

TEST_F(BattlePassTest, AGainAdvancesOneTierAtMost) {
    // 250 is enough for tiers 0 and 1, which ask for 100 and 200, yet one gain moves the index
    // only from 0 to 1; the next gain, of a single point, lets it catch up to 2.
    Pass().GiveRank(250);
    EXPECT_EQ(Pass().TierIndex, 1);
    Pass().GiveRank(1);
    EXPECT_EQ(Pass().TierIndex, 2);
    Pass().GiveRank(1);
    EXPECT_EQ(Pass().TierIndex, 2) << "252 is short of tier 2's 300";

    // 24 is the last of the 25 tiers, so even a large gain leaves the index there.
    Pass().TierIndex = 24;
    Pass().GiveRank(5000);
    EXPECT_EQ(Pass().TierIndex, 24);
}

TEST_F(BattlePassTest, PricesFollowTheRankIntoTheTier) {
    struct Case {
        int TierIndex, Rank, FinishRank, FinishSeason;
    };
    // The price is 1 for 10 rank still missing, with a half rounded to the even number. In tier 12
    // at 1225, 75 are missing to 1300, and 7.5 becomes 8; in tier 20 at 2075, 25 are missing to
    // 2100, and 2.5 becomes 2. The season is priced the same way up to 2500: 1275 missing gives
    // 128, and 425 gives 42.
    for (const Case& row : {Case{0, 0, 10, 250}, Case{0, 50, 5, 245}, Case{12, 1225, 8, 128}, Case{20, 2075, 2, 42},
                            Case{24, 2490, 1, 1}, Case{24, 2500, 0, 0}}) {
        Pass().TierIndex = row.TierIndex;
        Pass().Rank = row.Rank;
        EXPECT_EQ(Menu().GetFinishRankPrice(), row.FinishRank) << row.TierIndex << " " << row.Rank;
        EXPECT_EQ(Menu().GetFinishSeasonPrice(), row.FinishSeason) << row.TierIndex << " " << row.Rank;
    }
}

TEST_F(BattlePassTest, BuyingATierPricesTheNextOneEvenWhenTheIndexTrails) {
    OpenMenu();
    // One gain of 450 reaches four tiers but moves the index by one.
    Pass().GiveRank(450);
    ASSERT_EQ(Pass().TierIndex, 1);
    Profile().PlayerInventory.GiveWholeCurrency(Currency{.Emerald = 5});
    const int emeralds = Profile().PlayerInventory.GetCurrency().Emerald;
    // The index passed is 1, but 450 rank has already covered tiers 0 to 3. The purchase goes to
    // the first tier not yet reached, tier 4 at 500, so 50 rank is missing and costs 5 emeralds.
    Menu().BuyTier(Pass().TierIndex);
    EXPECT_EQ(Pass().Rank, 500) << "the tier bought is tier 4, not one already passed";
    EXPECT_EQ(Profile().PlayerInventory.GetCurrency().Emerald, emeralds - 5) << "half of tier 4 was left to buy";
    ASSERT_TRUE(Menu().UIClaimTier->IsOpen());
    Menu().UIClaimTier->SkipRewards();
    EXPECT_EQ(Claimed(4), 2);
}

TEST_F(BattlePassTest, ClaimingAllGivesEachTierOnceThoughAnOwnedShipClosesTheScreen) {
    OpenMenu();
    Menu().CheatAddRank(400);
    ASSERT_TRUE(Menu().UIClaimTier->IsOpen());
    EXPECT_EQ(Claimed(0), 2) << "the first panel's tier is given as it opens";
    // Owned only once its tier is reached, tier 1's ship turns into a chest, which takes the screen's place.
    Profile().GiveShip(Ship::GetPlayerShip("Tarpot"));
    // Read after the claim screen has opened, so that tier 0's 500 gold is already in the purse
    // and the 800 checked below is tier 2's alone.
    const int gold = Profile().PlayerInventory.GetCurrency().Gold;
    const int uncommon = Profile().PlayerInventory.SavedGameChests[E_ITEM_RARITY::UNCOMMON];
    Menu().UIClaimTier->SkipRewards();
    EXPECT_FALSE(Menu().Self().IsActive());
    for (int tier = 0; tier < 4; ++tier)
        EXPECT_EQ(Claimed(tier), 2) << tier;
    EXPECT_EQ(Claimed(4), 0);
    EXPECT_EQ(Profile().PlayerInventory.GetCurrency().Gold, gold + 800) << "tier 2's gold, once";
    EXPECT_EQ(Profile().PlayerInventory.SavedGameChests[E_ITEM_RARITY::UNCOMMON], uncommon + 1)
        << "the ship's chest is held until its screen opens it";
}

TEST_F(BattlePassTest, ATierReachedBeforeALaunchIsPaidByItOnceWithItsClaimInEverySave) {
    // Tier 0 gives 500 gold and 10 sapphires, and each of those saves as it is paid.
    Pass().GiveRank(100);
    const Currency before = Profile().PlayerInventory.GetCurrency();
    std::vector<std::pair<RewardState, RewardState>> statesAtEachPay;
    // The listener runs in the middle of each payment and notes how both tracks are marked at that
    // moment, which the totals afterwards could not show.
    Inventory::OnCurrencyUpdated.Add(Owner(), [&] {
        const auto& state = Pass().TierRewardStates[0];
        statesAtEachPay.emplace_back(state.FreeState, state.PaidState);
    });
    Menu().Initialize();
    // The gold is the first track's, the sapphires the second's; each pay saves, and must find its track claimed.
    ASSERT_EQ(statesAtEachPay.size(), 2u);
    EXPECT_EQ(statesAtEachPay[0].first, RewardState::Claimed)
        << "a game closed between a pay and its claim would pay the tier again";
    EXPECT_EQ(statesAtEachPay[1].second, RewardState::Claimed);

    Menu().Initialize();
    const Currency after = Profile().PlayerInventory.GetCurrency();
    EXPECT_EQ(after.Gold, before.Gold + 500) << "once, though the next launch looks again";
    EXPECT_EQ(after.Sapphire, before.Sapphire + 10);
}

TEST_F(BattlePassTest, AFinishedSeasonMovesOnOnceItsTiersAreClaimedAndTheLastStays) {
    OpenMenu();
    Menu().CheatAddRank(2500);
    ASSERT_TRUE(Menu().UIClaimTier->IsOpen());
    EXPECT_EQ(Pass().SeasonIndex, 0) << "not while a claim is showing";
    Menu().UIClaimTier->SkipRewards();
    Menu().ClaimNextTier();
    EXPECT_EQ(Pass().SeasonIndex, 1);
    EXPECT_EQ(Pass().Rank, 0);
    EXPECT_EQ(Pass().TierIndex, 0);
    for (int tier = 0; tier < BattlePassSeason::TierCount; ++tier)
        EXPECT_EQ(Claimed(tier), 0) << tier;
    EXPECT_EQ(Menu().Tiers().size(), 25u) << "the row is built again for the new season";

    Menu().CheatAddRank(2500);
    Menu().UIClaimTier->SkipRewards();
    Menu().ClaimNextTier();
    EXPECT_EQ(Pass().SeasonIndex, 1) << "with no season after it, the last one stays";
    EXPECT_EQ(Menu().Timer->Text, "New Ranks Coming Soon.");
}

TEST_F(BattlePassTest, AShipOwnedBeforeItsTierIsShownAndGivenAsAChestOfItsClass) {
    Profile().GiveShip(Ship::GetPlayerShip("Firecracker"));
    OpenMenu();
    const Ref<UIBattlePassTier> row = Menu().Tiers().at(11);
    // At rank 0 tier 11 is not reached yet, so its paid reward, the ship just given, is replaced
    // by the chest named in PaidAltID.
    EXPECT_EQ(Pass().TierRewardStates[11].PaidAltID, "rare chest");
    EXPECT_EQ(row->GetPaidIcon()->Image, "TreasureChest_Rare");

    // 1200 is what tier 11 asks for, so tier 1, which asks for 200, is already reached when the
    // Tarpot is given.
    Pass().Rank = 1200;
    Profile().GiveShip(Ship::GetPlayerShip("Tarpot"));
    Menu().Tiers().at(1)->SetUIElements();
    EXPECT_EQ(Pass().TierRewardStates[1].PaidAltID, "0") << "a ship owned once its tier is reached stays a ship";
    EXPECT_EQ(Menu().Tiers().at(1)->GetPaidIcon()->Image, "Ship_Tarpot");
}

} // namespace
} // namespace skerrow
