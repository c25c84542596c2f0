/*
 * Checks how a shop's stock is drawn, dated and renewed. The fixture stops the clock and installs
 * a fresh profile, and a visit fills the two name lists while the refresh dates are read back from
 * BrinkoPlayerPrefs. Tests move the clock between visits, so setting the time must come before the
 * visit that is meant to notice it.
 */
#include "engine/assets/Resources.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/shop/ShopInventoryData.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

/// A harbour's stock drawn from the real catalogue for a captain of level 10, with the clock stopped.
class ShopStock : public EngineTest {
protected:
    static inline const DateTime Noon = DateTime::Of({2030, 6, 3, 12});

    ShopStock() {
        Clock::Set(Noon);
        PlayerProfile::LoadedProfile = MakeAsset<PlayerProfile>();
        PlayerProfile::LoadedProfile->PlayerLevel = 10;
    }
    ~ShopStock() override { Clock::Release(); }

    // Member initializers run before the constructor body, so this asset is built before the clock
    // is stopped and the profile replaced.
    ShopInventoryData& Stock = BuildAsset<ShopInventoryData>(
        "{type: ShopInventoryData, StandardDuration: {Hours: 6}, SpecialDuration: {Days: 1}}");
    ShopInventoryData::Names Standard, Special;

    void Visit(bool force = false) { Stock.GenerateShopInventory(force, Standard, Special); }
};

TEST_F(ShopStock, TheFirstVisitDrawsBothListsAndSetsBothDatesOnePeriodAhead) {
    Visit();
    EXPECT_EQ(BrinkoPlayerPrefs::StandardShopRefreshDate(), Noon + TimeSpan::Hours(6));
    EXPECT_EQ(BrinkoPlayerPrefs::SpecialShopRefreshDate(), Noon + TimeSpan::Days(1));
    EXPECT_GE(Standard.size(), 3u);
    EXPECT_LE(Standard.size(), 4u);
    EXPECT_GE(Special.size(), 2u);
    for (const std::string& id : Special)
        EXPECT_THAT(Standard, testing::Not(testing::Contains(id))) << "a special item is never standard too";
    for (const auto& list : {Standard, Special})
        for (const std::string& id : list) {
            const ShipItem& item = *ShipItem::GetItemById(id);
            EXPECT_TRUE(item.CanBeChestReward && item.ItemType != E_ITEM_TYPE::CONSUMABLE) << id;
        }

    // Standard first, and within the whole stock rarity then price never go down.
    std::vector<std::string> all = Standard;
    // Joining the lists lets the loop also compare the last standard item with the first special
    // one.
    all.insert(all.end(), Special.begin(), Special.end());
    for (size_t i = 1; i < all.size(); ++i) {
        const ShipItem& before = *ShipItem::GetItemById(all[i - 1]);
        const ShipItem& after = *ShipItem::GetItemById(all[i]);
        EXPECT_TRUE(before.ItemRarity < after.ItemRarity ||
                    (before.ItemRarity == after.ItemRarity && before.Cost.CompareTo(after.Cost) <= 0))
            << all[i - 1] << " before " << all[i];
    }
}

TEST_F(ShopStock, BetweenDatesAListIsRenewedOnlyWhenForcedOrEmptied) {
    Visit();
    // Copies are needed because the next visit writes into the same two members.
    const auto standard = Standard, special = Special;
    // At 13:00 neither list is due: the standard one waits for 18:00 and the special one for noon
    // tomorrow.
    Clock::Set(Noon + TimeSpan::Hours(1));
    Visit();
    EXPECT_EQ(Standard, standard);
    EXPECT_EQ(Special, special);

    Visit(true);
    EXPECT_EQ(BrinkoPlayerPrefs::StandardShopRefreshDate(), Noon + TimeSpan::Hours(6)) << "an advert moves no date";

    // The loop walks a copy because RemoveSpecialItem takes entries out of the list itself.
    for (const std::string& id : ShopInventoryData::Names(Stock.SpecialItems))
        Stock.RemoveSpecialItem(id);
    EXPECT_TRUE(Stock.SpecialItems.empty());
    Visit();
    EXPECT_FALSE(Special.empty()) << "a sold-out special shelf is filled at the next visit";
    EXPECT_EQ(BrinkoPlayerPrefs::SpecialShopRefreshDate(), Noon + TimeSpan::Days(1));

    // The new period counts from the visit, not from the missed date: 19:00 plus six hours is Noon
    // + 13, where 18:00 plus six would give Noon + 12.
    Clock::Set(Noon + TimeSpan::Hours(7));
    Visit();
    EXPECT_EQ(BrinkoPlayerPrefs::StandardShopRefreshDate(), Noon + TimeSpan::Hours(13));
}

TEST_F(ShopStock, AnItemKeptInStockIsOnEveryStandardDrawAndNeverSpecial) {
    Stock.AlwaysStocked = {ShipItem::GetItemById("Cannon")};
    // A day outlasts the six-hour standard period, so even days renew that list by date, while odd
    // days are forced as well.
    for (int day = 0; day < 12; ++day) {
        Clock::Set(Noon + TimeSpan::Days(day));
        Visit(day % 2 == 1);
        EXPECT_EQ(std::ranges::count(Standard, std::string("Cannon")), 1) << "day " << day;
        EXPECT_LE(static_cast<int>(Standard.size()), Stock.NumStandardItems.RangeEnd) << "the shelf has no more room";
        EXPECT_THAT(Special, testing::Not(testing::Contains(std::string("Cannon")))) << "day " << day;
    }
}

TEST_F(ShopStock, TheHumanHarboursKeepThePlainCannonThatOpensTheFirstGate) {
    const Ref<ShopInventoryData> human = Resources::Load<ShopInventoryData>("Shops/Stock_Human");
    ASSERT_TRUE(human);
    // Forced, so that the draw doesn't depend on refresh dates already stored.
    human->GenerateShopInventory(true, Standard, Special);
    EXPECT_THAT(Standard, testing::Contains(std::string("Cannon")));
}

} // namespace
} // namespace skerrow
