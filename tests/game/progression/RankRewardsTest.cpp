/*
 * Checks the rewards of rank and of krakens: which chest or item is earned, and how a reward is
 * written to and read from its save text. Most tests set a field of the shared profile, such as
 * the level or the kraken count, and then ask the reward code what follows from it. Where the pick
 * is random they draw several times and accept any member of the permitted set.
 */
#include "game/items/ShipItem.h"
#include "game/progression/rewards/PirateRankReward.h"
#include "game/progression/rewards/PirateRankRewards.h"
#include "game/progression/rewards/UIKrakenKilledScreen.h"
#include "game/progression/rewards/UILevelUpScreen.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// The rewards of the pirate rank, on the real table and catalogue.
class RankRewards : public SeaTest {
protected:
    // Turns a missing item into a word, so that a failed comparison prints something readable and
    // no null is dereferenced.
    static std::string IdAtLevel(int level, const ShipItem* previous = nullptr) {
        const Ref<ShipItem> item = PirateRankRewards::GetRewardAtLevel(level, previous);
        return item ? item->ID : "none";
    }
};

TEST_F(RankRewards, TheKrakensChestGrowsWithEachKraken) {
    using enum E_ITEM_RARITY;
    // The first kraken earns no more than none does, then each one adds a step up to the fourth.
    // Nine kills show that the rarity stays at the top.
    for (const auto& [kills, rarity] :
         {std::pair{0, COMMON}, {1, COMMON}, {2, UNCOMMON}, {3, RARE}, {4, LEGENDARY}, {9, LEGENDARY}})
        EXPECT_EQ(UIKrakenKilledScreen::RarityForKills(kills), rarity) << kills;
    EXPECT_EQ(UIKrakenKilledScreen::ChestSpriteName(COMMON), "TreasureChest");
    EXPECT_EQ(UIKrakenKilledScreen::ChestSpriteName(LEGENDARY), "TreasureChest_Legendary");
    EXPECT_EQ(UILevelUpScreen::TitleFor(10), "Commodore");
    EXPECT_EQ(UILevelUpScreen::TitleFor(20), "Admiral");
}

TEST_F(RankRewards, AKrakenScreenClosedBeforeItsRevealStillGivesTheChestEarned) {
    // Set before the screen is spawned. Four kills earn a legendary chest.
    Profile().TotalKrakensKilled = 4;
    auto& screen = SpawnCopy(Resources::Require<UIKrakenKilledScreen>("UI/Screens/Screen_KrakenKilled"));
    // One frame starts the screen but does not reach its reveal, so closing it must still settle
    // the rarity.
    RunFrames(1);
    screen.CloseMenu();
    EXPECT_EQ(screen.Rarity, E_ITEM_RARITY::LEGENDARY);
}

TEST_F(RankRewards, ACurrencyPackIsWrittenAndReadAsFiveAmounts) {
    auto& pack = Resources::Require<PirateRankReward_Currency>("PirateRankRewards/MegaPack");
    pack.SelectedCurrency = {.Emerald = 200, .Diamond = 5};
    // The amounts stand in a fixed order, with gold first, emerald second, sapphire third and
    // diamond last. Changing it would make older save texts pay the wrong currency.
    EXPECT_EQ(pack.GenerateSaveData(), "0#200#0#0#5");
    EXPECT_EQ(pack.GetLongRewardDescription(), " <sprite=3>200 <sprite=6>5") << "every amount but gold's after a blank";
    // Reading is lenient: a part that is no number counts as zero, and so do the parts missing at
    // the end.
    EXPECT_EQ(pack.GetCurrency("7#x#3"), (Currency{.Gold = 7, .Sapphire = 3}));

    const Currency before = Profile().PlayerInventory.GetCurrency();
    // GiveReward is stricter than GetCurrency and pays nothing for a text that is too short,
    // although the amounts in it can be read.
    pack.GiveReward("12#3");
    EXPECT_EQ(Profile().PlayerInventory.GetCurrency(), before) << "a save text of three amounts gives nothing";
    // The refused text changed nothing, so the earlier balance still serves as the base for the 20
    // in third place.
    pack.GiveReward("500#0#20#0#0");
    EXPECT_EQ(Profile().PlayerInventory.GetCurrency().Sapphire, before.Sapphire + 20);
}

TEST_F(RankRewards, AnXPRewardGivesWhatItsSaveTextSaysOrDrawsAnAmount) {
    auto& xp = Resources::Require<PirateRankReward_XP>("PirateRankRewards/Experience");
    xp.GiveReward("250");
    EXPECT_EQ(xp.AmountToGive, 250);
    xp.GiveReward("");
    // Without a saved amount the reward draws one from its own list, so only membership can be
    // checked.
    EXPECT_THAT(xp.Amounts, testing::Contains(xp.AmountToGive));
}

TEST_F(RankRewards, TheItemOfALevelComesFromItsRowOrTheOneBefore) {
    // A level outside the table still gives an item: 0 reads the first row, and 99 gives one of
    // two known items.
    EXPECT_EQ(IdAtLevel(0), "crossbow") << "below the table reads its first row";
    EXPECT_THAT(IdAtLevel(99), testing::AnyOf("thunder_hammer", "full_broadside"));
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_THAT(IdAtLevel(6), testing::AnyOf("twin_cannon", "double_barrel")) << "level 6 offers level 5's";
    const Ref<ShipItem> twin = ShipItem::GetItemById("twin_cannon");
    // Passing the previous item rules it out, which leaves one possible answer. A single draw
    // could give it by luck, so ten are made.
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_EQ(IdAtLevel(6, twin.Get()), "double_barrel");
}

TEST_F(RankRewards, ARandomRowGivesAnUnownedItemOfTheLevelsRarities) {
    // The function takes no level, so the rarities it may draw from follow from this field.
    Profile().PlayerLevel = 16;
    for (int draw = 0; draw < 20; ++draw) {
        const Ref<ShipItem> item = PirateRankRewards::FindRandomUnownedItemOfRarity();
        ASSERT_TRUE(item);
        EXPECT_THAT(item->ItemRarity, testing::AnyOf(E_ITEM_RARITY::RARE, E_ITEM_RARITY::LEGENDARY)) << item->ID;
        EXPECT_NE(item->ItemType, E_ITEM_TYPE::CONSUMABLE) << item->ID;
        EXPECT_FALSE(Profile().PlayerInventory.OwnsItem(item->ID)) << item->ID;
    }
}

TEST_F(RankRewards, NoItemToMatchGivesThePlainBowAndSaysSo) {
    const Ref<ShipItem> item = PirateRankRewards::FindRandomUnownedItemOfRarity(nullptr);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->ID, PirateRankRewards::FallbackItemId);
    // ElementsAre with one matcher demands exactly one error, so a second message fails the test
    // as surely as silence does.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Item passed in was NULL!")));
}

} // namespace
} // namespace skerrow
