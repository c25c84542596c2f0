/*
 * Drives the windows that take payment, for forging, for a chart and for a second life, by filling
 * the purse, opening a window and clicking its buttons. The tests then read the labels, the
 * confirm button's hit box and the purse. Confirm callbacks add to one file-wide counter, so a
 * test that counts answers sets it to zero first. The last test leaves the windows aside and runs
 * the revival routine itself, watching the ship and her hull frame by frame.
 */
#include "game/menus/modals/TradeWindows.h"
#include "game/screens/UIConfirmationWindow_Cartographer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/menus/gameover/UISecondLifeScreen.h"
#include "game/menus/gameover/UISecondLifeScreen_IAP.h"
#include "game/ship/Ship.h"
#include "tests/support/SeaTest.h"

#include <ranges>

namespace skerrow {
namespace {

using TradeWindows = SeaTest;

// Kept at namespace scope so that lambdas without captures can reach it. It outlives each test,
// which is why it is reset before use.
int Confirmed = 0;

bool Available(const Button& button) {
    return button.Self().Get<HitBox>()->IsEnabled();
}

// The result of an open is looked up in the scene by type, so callers must check it for null
// before they use it.
template <class T>
T* Open() {
    return Scene::Find<T>();
}

TEST_F(TradeWindows, AForgingNeedsItsGoodsAndPaysOnceHoweverOftenItIsConfirmed) {
    Confirmed = 0;
    // 500 gold covers the price of 200, so the 3 goods against the 5 needed are what holds the
    // confirm button back.
    Profile().PlayerInventory.InitCurrency({.Gold = 500});
    Profile().PlayerInventory.PlayerGoods = 3;
    const Sprite& hammer = Spawn("components: {Sprite: {Image: Hammer}}").Require<Sprite>();

    UIConfirmationWindow_Crafting::OpenWindow("Anchor", hammer, {.Gold = 200}, 5, {[] { ++Confirmed; }}, {});
    UIConfirmationWindow_Crafting* window = Open<UIConfirmationWindow_Crafting>();
    ASSERT_TRUE(window);
    EXPECT_FALSE(Available(*window->Btn_Confirm));
    EXPECT_EQ(window->PlayerLayout->GoldText->Text, "500");
    EXPECT_EQ(window->ProdutLayout->GoodsText->Text, "- 5");
    // Three goods less five leaves none to show.
    EXPECT_FALSE(window->TotalLayout->GoodsText->Self().IsActive());
    window->Btn_Cancel->Click();
    // Lets the cancel take effect, since the lookup by type further down might otherwise find the
    // first window again.
    RunFrames();

    // Exactly the amount asked for, which must be enough.
    Profile().PlayerInventory.PlayerGoods = 5;
    UIConfirmationWindow_Crafting::OpenWindow("Anchor", hammer, {.Gold = 200}, 5, {[] { ++Confirmed; }}, {});
    window = Open<UIConfirmationWindow_Crafting>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Available(*window->Btn_Confirm));
    window->Btn_Confirm->Click();
    // No frame runs between the two clicks, so the window itself has to refuse the second one.
    window->Btn_Confirm->Click();
    EXPECT_EQ(Confirmed, 1);
}

TEST_F(TradeWindows, TheCartographerFollowsThePurseAndTakesItsGoldOnce) {
    Confirmed = 0;
    // One gold short of the price: 99 - 100 gives the -1 shown.
    Profile().PlayerInventory.InitCurrency({.Gold = 99});
    UIConfirmationWindow_Cartographer::OpenWindow(100, {}, "The northern reaches", "Chart", {[] { ++Confirmed; }});
    const Ref<UIConfirmationWindow_Cartographer> window = UIConfirmationWindow_Cartographer::Window;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->FinalGoldText->Text, "-1");
    EXPECT_FALSE(Available(*window->ConfirmButton));
    // A second open is ignored while this one is up.
    UIConfirmationWindow_Cartographer::OpenWindow(5, {}, "", "", {});
    // The ignored call asked for 5, so a cost still at 100 shows that it did not overwrite the
    // open window.
    EXPECT_EQ(window->GoldCost, 100);

    // The purse changes while the window is up and no frame runs before the checks, so label and
    // button must follow at once: 100 - 100 leaves 0, and just enough is enough.
    Profile().PlayerInventory.GiveCurrencySingle(E_CURRENCY_TYPE::GOLD, 1, E_REWARD_SOURCE_TYPE::WORLD, false);
    EXPECT_EQ(window->FinalGoldText->Text, "0");
    EXPECT_TRUE(Available(*window->ConfirmButton));
    window->ConfirmButton->Click();
    window->ConfirmButton->Click();
    EXPECT_EQ(Confirmed, 1);
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 0);
}

TEST_F(TradeWindows, ASecondLifeCostsMoreWithEachOfferOfARun) {
    // The first two offers cost the same. From the third on, gold rises by 200 an offer, and each
    // gem joins at 2 and then rises by 2: emeralds at offer 3, sapphires at 4, rubies at 5.
    const struct {
        int Offer;
        Currency Price;
    } offers[] = {
        {1, {.Gold = 300}},
        {2, {.Gold = 300}},
        {3, {.Gold = 500, .Emerald = 2}},
        {4, {.Gold = 700, .Emerald = 4, .Sapphire = 2}},
        {5, {.Gold = 900, .Emerald = 6, .Sapphire = 4, .Ruby = 2}},
        {6, {.Gold = 1100, .Emerald = 8, .Sapphire = 6, .Ruby = 4}},
    };
    const auto open = []() -> UISecondLifeScreen_IAP& {
        return SpawnCopy(Resources::Require<UISecondLifeScreen_IAP>("UI/Screens/Screen_SecondLife_IAP"));
    };
    const auto tell = [](UISecondLifeScreen_IAP& screen, const auto& offer) {
        screen.SetNumDeaths(offer.Offer);
        EXPECT_EQ(screen.Price(), offer.Price) << "offer " << offer.Offer;
        EXPECT_EQ(screen.SapphireText->Self().Parent()->IsActive(), offer.Price.Sapphire > 0)
            << "offer " << offer.Offer;
    };
    for (const auto& offer : offers) {
        auto& screen = open();
        tell(screen, offer);
        Destroy(screen.Self());
        // The screen is destroyed unanswered, so the pause is lifted by hand before the next one
        // opens.
        GameManager::TogglePause(false);
    }

    // Told again, a screen prices each offer from its base alone, and charges what it shows.
    auto& kept = open();
    const Currency base = kept.InitialCost;
    for (const auto& offer : offers)
        tell(kept, offer);
    // Going back down catches a price built on the one before: after offer 6, offer 5 must be 900
    // gold again. It also ends on offer 1, the price charged below.
    for (const auto& offer : offers | std::views::reverse)
        tell(kept, offer);
    EXPECT_EQ(kept.InitialCost, base);
    Profile().PlayerInventory.InitCurrency({.Gold = 1000, .Emerald = 10, .Sapphire = 10, .Ruby = 10});
    kept.TryPurchaseSecondLife();
    UIConfirmationWindow* window = Open<UIConfirmationWindow>();
    ASSERT_TRUE(window);
    // The purchase is charged through a second window that asks again: 1000 - 300 leaves 700 gold,
    // and the first offer takes no gems.
    window->Btn_Confirm->Click();
    RunFrames(3);
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency,
              (Currency{.Gold = 700, .Emerald = 10, .Sapphire = 10, .Ruby = 10}));
}

TEST_F(TradeWindows, ARevivedShipBlinksThroughTheSecondsInWhichNoShotHurtsHer) {
    const Ref<MeshRenderer> hull = Player().Self().GetInChildren<MeshRenderer>();
    ASSERT_TRUE(hull);
    const auto faint = [&] { return hull->Overrides.GetColor("_MainColor").A < 1; };
    Player().Hit(Player().Health() - 1);
    GameManager::TogglePause(true);
    // Started while the game is paused, the routine has to lift the pause itself.
    Game().StartRoutine(SecondLife::Revive(nullptr, Player().MaxHealth()));
    RunFrames(3);
    ASSERT_FALSE(GameManager::GameIsPaused());
    EXPECT_EQ(Player().Health(), Player().MaxHealth());
    int faintFrames = 0, wholeFrames = 0;
    for (int frame = 0; frame < 150; ++frame) {
        EXPECT_TRUE(Player().TakesNoHarm()) << frame;
        (faint() ? faintFrames : wholeFrames)++;
        RunFrames(1);
    }
    // Both counts must pass 30 of the 150 frames, so a hull that stays faint or stays whole fails,
    // while the exact rhythm is left open.
    EXPECT_GT(faintFrames, 30);
    EXPECT_GT(wholeFrames, 30);
    RunSeconds(1);
    EXPECT_FALSE(Player().TakesNoHarm());
    EXPECT_FALSE(faint());
}

} // namespace
} // namespace skerrow
