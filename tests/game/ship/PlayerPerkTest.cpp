/*
 * Checks the texts a boost shows and what buying one does to the player's currency and running
 * time. The purchase tests use the real profile and a clock set by hand, so remaining times can be
 * compared exactly.
 */
#include "game/ship/PlayerPerk.h"

#include "game/menus/modals/UIModalWindow.h"
#include "tests/game/ship/ShipTest.h"

namespace skerrow {
namespace {

using Boosts = EngineTest;
using BoostShop = ShipTest;

TEST_F(Boosts, DescribeThemselvesInTheirLargestUnit) {
    // The percentage is Value less 1, so 1.5 reads 50%. The last two rows leave fields out and so
    // also fix the defaults: type XP, a value of 1 and one hour. That default is why the last row
    // must set its hours to 0. Trailing spaces and full stops are part of the expected texts.
    const struct {
        std::string_view Fields, Short, Duration, Long;
    } cases[] = {
        {"{PerkType: XP, Value: 2, DayDuration: 1}", "1 Day XP Boost", "1 Day ",
         "Increases XP gained by 100% for 1 day "},
        {"{PerkType: GOLD, Value: 1.5, HourDuration: 2}", "2 Hour Gold Boost", "2 Hours ",
         "Increases Gold gained by 50% for 2 hours"},
        {"{PerkType: GOODS, Value: 1.25}", "1 Hour Goods Boost", "1 Hour ",
         "Increases Goods gained by 25% for 1 hour."},
        {"{HourDuration: 0, MinuteDuration: 30}", "30 Minute XP Boost", "30 Mins ",
         "Increases XP gained by 0% for 30 minutes"},
    };
    for (const auto& c : cases) {
        PlayerPerk& perk = BuildAsset<PlayerPerk>(c.Fields);
        EXPECT_EQ(perk.GetShortDescription(), c.Short);
        EXPECT_EQ(perk.GetShortDuration(), c.Duration);
        EXPECT_EQ(perk.GetLongDescription(), c.Long);
    }
}

TEST_F(BoostShop, APurchaseTakesThePriceAndExtendsARunningBoost) {
    Clock::Set(DateTime::Of({2030, 6, 3}));
    PlayerProfile& profile = Profile();
    PlayerPerk& hour = *PlayerPerkUtility::GetPerkByType(E_PERK_TYPE::XP);
    // The money covers exactly two purchases. The second comes after 40 minutes, when 20 are left,
    // and makes 20 + 60 = 80 minutes, shown as 00:01:20. The third finds no money and must add
    // nothing.
    profile.PlayerInventory.InitCurrency(hour.Cost + hour.Cost);

    // Each purchase tells the player in a window, which must be answered before the next can open.
    const auto purchase = [&hour] {
        hour.Purchase();
        if (UIModalWindow::Window)
            UIModalWindow::Window->Confirm();
    };
    purchase();
    Clock::Advance(TimeSpan::Minutes(40));
    purchase();
    purchase();
    EXPECT_EQ(profile.PlayerInventory.GetCurrency(), Currency());
    EXPECT_EQ(profile.XPPerk()->GetPerkHudDisplayText(), "XP Boost 00:01:20");
    EXPECT_EQ(profile.XPPerk()->GetValue(), 2);
    Clock::Advance(TimeSpan::Minutes(80));
    EXPECT_EQ(profile.XPPerk()->GetValue(), 1);
}

TEST_F(BoostShop, ABoostThatTheCatalogueCannotGrantIsNotPaidFor) {
    // The product is affordable, so only the missing catalogue entry can stop the purchase.
    PlayerPerk& unlisted = BuildAsset<PlayerPerk>("{ProductID: perk_unlisted, Cost: {Emerald: 5}}");
    Inventory& inventory = Profile().PlayerInventory;
    inventory.InitCurrency(unlisted.Cost);
    unlisted.Purchase();
    EXPECT_EQ(inventory.GetCurrency(), unlisted.Cost);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("perk_unlisted")));
}

} // namespace
} // namespace skerrow
