/*
 * Exercises the screen that trades goods for gems. A pick builds up in CurrencyToGive and
 * GoodsToTake while the hold stays untouched, and Confirm then settles both sides together. The
 * fixture opens the menu, reached through a static pointer, and the closing tests follow that
 * pointer through cancelling, destroying and reopening.
 */
#include "engine/ui/Label.h"
#include "game/profile/GoodsConversion.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/shop/UITradeGoodsMenu.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// The trader at 50 goods an emerald and 200 a diamond.
class TradeGoods : public SeaTest {
protected:
    TradeGoods() {
        UITradeGoodsMenu::OpenMenu();
        // The rates go in after opening because the menu doesn't exist before, and they keep the
        // expected sums independent of the game's own table.
        Menu().GoodsConversionLookup = &BuildAsset<GoodsConversion>(
            "{CurrencyLookups: [[EMERALD, 50], [SAPPHIRE, 100], [RUBY, 150], [DIAMOND, 200]]}");
    }

    static UITradeGoodsMenu& Menu() { return *UITradeGoodsMenu::GoodsMenu; }
    static Inventory& Hold() { return Profile().PlayerInventory; }
};

TEST_F(TradeGoods, APickReservesGoodsUntilTheyRunShort) {
    Hold().InitGoods(120);
    // From 120 goods the first pick leaves 70 and the second 20; the third needs 50 and is
    // refused.
    Menu().TradeGoodsForCurrency(E_CURRENCY_TYPE::EMERALD);
    Menu().TradeGoodsForCurrency(E_CURRENCY_TYPE::EMERALD);
    Menu().TradeGoodsForCurrency(E_CURRENCY_TYPE::EMERALD);
    EXPECT_EQ(Menu().CurrencyToGive.Emerald, 2);
    EXPECT_EQ(Menu().TotalGoodsText->Text, "20");

    Menu().TradeCurrencyForGoods(E_CURRENCY_TYPE::DIAMOND);
    EXPECT_EQ(Menu().CurrencyToGive.Diamond, 0) << "a pick never goes below nothing";
    Menu().TradeCurrencyForGoods(E_CURRENCY_TYPE::EMERALD);
    // Giving one emerald back lowers the reserved goods from 100 to 50.
    EXPECT_EQ(Menu().GoodsToTake, 50);
    EXPECT_EQ(Menu().EmeraldText->Text, "1");
    EXPECT_EQ(Hold().PlayerGoods, 120) << "nothing changes hands before confirm";
}

TEST_F(TradeGoods, ConfirmTradesThePickOnceAndStartsAfresh) {
    Hold().InitGoods(320);
    const Currency before = Hold().PlayerCurrency;
    Menu().TradeGoodsForCurrency(E_CURRENCY_TYPE::EMERALD);
    Menu().TradeGoodsForCurrency(E_CURRENCY_TYPE::EMERALD);
    Menu().TradeGoodsForCurrency(E_CURRENCY_TYPE::DIAMOND);
    // The picks come to 50 + 50 + 200 = 300 goods, leaving 20 of 320. The second Confirm finds an
    // empty pick and must change nothing.
    Menu().Confirm();
    Menu().Confirm();
    EXPECT_EQ(Hold().PlayerGoods, 20);
    EXPECT_EQ(Hold().PlayerCurrency.Emerald, before.Emerald + 2);
    EXPECT_EQ(Hold().PlayerCurrency.Diamond, before.Diamond + 1);
    EXPECT_EQ(Menu().GoodsToTake, 0);
    EXPECT_EQ(Menu().TotalGoodsText->Text, "20");
    EXPECT_EQ(Menu().DiamondText->Text, "0");
}

TEST_F(TradeGoods, APickThatTheHoldNoLongerCoversIsRefusedWhole) {
    Hold().InitGoods(100);
    Menu().TradeGoodsForCurrency(E_CURRENCY_TYPE::EMERALD);
    // The hold falls to 20 after 50 were reserved, so Confirm has to check again; it takes nothing
    // and drops the pick.
    Hold().TakeGoods(80);
    Menu().Confirm();
    EXPECT_EQ(Hold().PlayerGoods, 20);
    EXPECT_EQ(Menu().CurrencyToGive.Emerald, 0);
}

TEST_F(TradeGoods, OnlyOneScreenOpensAndCancelClosesIt) {
    const Ref<UITradeGoodsMenu> first = UITradeGoodsMenu::GoodsMenu;
    UITradeGoodsMenu::OpenMenu();
    EXPECT_EQ(UITradeGoodsMenu::GoodsMenu, first);
    Menu().Cancel();
    // The static pointer is cleared at once, while the object itself goes only when a frame has
    // run.
    EXPECT_FALSE(UITradeGoodsMenu::GoodsMenu);
    RunFrames();
    EXPECT_FALSE(first);
}

TEST_F(TradeGoods, AScreenThatClosesThisFrameMakesRoomForANewOne) {
    const Ref<UITradeGoodsMenu> first = UITradeGoodsMenu::GoodsMenu;
    // No frame runs after Destroy, so OpenMenu meets a screen on its way out and must not take it
    // for an open one.
    Destroy(first->Self());
    UITradeGoodsMenu::OpenMenu();
    EXPECT_NE(UITradeGoodsMenu::GoodsMenu, first);
    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_TRUE(UITradeGoodsMenu::GoodsMenu);
}

} // namespace
} // namespace skerrow
