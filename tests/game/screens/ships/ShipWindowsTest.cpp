/*
 * Opens the ship and locale confirmation windows directly, without the screens that normally lead
 * to them, and checks their sums, their buttons and how they close. The ship window reports its
 * answer through OnConfirm and OnCancel, while the locale window takes the gold itself and then
 * runs the callback it was given. A Ref to a window turns false once the window is destroyed,
 * which is how the tests see that it has closed.
 */
#include "game/menus/confirmations/UIConfirmationWindow_Locale.h"
#include "game/menus/confirmations/UIConfirmationWindow_Ship.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using ShipWindows = SeaTest;

// A button counts as available when its HitBox, the part that receives input, is enabled.
bool Available(const Button& button) {
    return button.Self().Get<HitBox>()->IsEnabled();
}

TEST_F(ShipWindows, AShipBeyondThePurseCannotBeConfirmedAndShowsOnlyTheCurrenciesOfItsPrice) {
    Profile().PlayerInventory.InitCurrency({.Gold = 4000, .Ruby = 9});
    const Ref<UIConfirmationWindow_Ship> window = UIConfirmationWindow_Ship::OpenWindow(
        "Tarpot", {}, nullptr, {.Gold = 5000, .Ruby = 2}, E_DEDICATED_GAME_SFX::NONE);
    ASSERT_TRUE(window);
    EXPECT_FALSE(Available(*window->Btn_Confirm));
    // 4000 gold less the price of 5000 gives -1000. The item row writes a deduction with a space,
    // as in "- 2", so the two formats differ on purpose here.
    EXPECT_EQ(window->TotalLayout->GoldText->Text, "-1000");
    EXPECT_EQ(window->ItemLayout->RubyText->Text, "- 2");
    // Six rows make up the sum, and they must show the same currencies to line up. The price has
    // gold and ruby, so emerald and diamond are hidden in each row.
    for (const UICurrencyLayout* row :
         {window->CurrencyLayout.Get(), window->PlayerLayout.Get(), window->ItemLayout.Get(),
          window->ItemEqualsLayout.Get(), window->CurrencyLayoutTotal.Get(), window->TotalLayout.Get()}) {
        EXPECT_TRUE(row->GoldText->Self().IsActive());
        EXPECT_TRUE(row->RubyText->Self().IsActive());
        EXPECT_FALSE(row->EmeraldText->Self().IsActive());
        EXPECT_FALSE(row->DiamondText->Self().IsActive());
    }
}

TEST_F(ShipWindows, EachAnswerOfAShipWindowIsGivenOnceAndClosesIt) {
    Profile().PlayerInventory.InitCurrency({.Gold = 600});
    int confirmed = 0, cancelled = 0;
    const Ref<UIConfirmationWindow_Ship> bought =
        UIConfirmationWindow_Ship::OpenWindow("Deckhand", {}, nullptr, {.Gold = 400}, E_DEDICATED_GAME_SFX::NONE);
    ASSERT_TRUE(bought);
    bought->OnConfirm.Add(Owner(), [&] { ++confirmed; });
    bought->OnCancel.Add(Owner(), [&] { ++cancelled; });
    bought->Btn_Confirm->Click();
    // No frame runs between these clicks, so the window still exists and has to ignore the later
    // answers by itself.
    bought->Btn_Confirm->Click();
    bought->Btn_Cancel->Click();
    RunFrames();
    EXPECT_FALSE(bought);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 0);

    const Ref<UIConfirmationWindow_Ship> refused =
        UIConfirmationWindow_Ship::OpenWindow("Deckhand", {}, nullptr, {.Gold = 400}, E_DEDICATED_GAME_SFX::NONE);
    refused->OnConfirm.Add(Owner(), [&] { ++confirmed; });
    refused->OnCancel.Add(Owner(), [&] { ++cancelled; });
    refused->Btn_Cancel->Click();
    refused->Btn_Cancel->Click();
    RunFrames();
    EXPECT_FALSE(refused);
    // The count is still 1 from the first window, so cancelling the second one did not confirm it.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ShipWindows, TheShipWindowShowsACopyOfTheModelOnItsOwnLayer) {
    Profile().PlayerInventory.InitCurrency({.Gold = 600});
    // The odd position and the scale of 300 make it visible if the copy kept the transform of its
    // model instead of starting at 0 with scale 1.
    SceneObject& model = Spawn("{position: [4, 5, 6], scale: 300, children: {Hull: {}}}");
    const Ref<UIConfirmationWindow_Ship> window =
        UIConfirmationWindow_Ship::OpenWindow("Deckhand", {}, &model, {.Gold = 400}, E_DEDICATED_GAME_SFX::NONE);
    ASSERT_TRUE(window && window->ShipSpawnTransform->ChildCount() == 1);
    const SceneObject& copy = window->ShipSpawnTransform->Child(0);
    EXPECT_EQ(copy.LocalPosition(), Vec3(0));
    EXPECT_EQ(copy.LocalScale(), Vec3(1));
    // The layer is read from the child, since a layer set on the root alone would leave the hull
    // on the model's layer.
    EXPECT_EQ(copy.Child(0).Layer(), window->Self().Layer());
}

TEST_F(ShipWindows, ALocaleTakesItsGoldOnceAndCannotChargeAgainWhileItCloses) {
    Profile().PlayerInventory.InitCurrency({.Gold = 1500});
    int unlocked = 0;
    const Ref<UIConfirmationWindow_Locale> window = UIConfirmationWindow_Locale::OpenWindow(
        1000, "Locale_Human", "Palms and white stone", "Human", {Owner(), [&] { ++unlocked; }});
    ASSERT_TRUE(window && UIConfirmationWindow_Locale::Window() == window);
    EXPECT_EQ(window->GoldCostText->Text, "- 1000");
    EXPECT_EQ(window->ProfileGoldText->Text, "1500");
    EXPECT_EQ(window->FinalGoldText->Text, "500");
    EXPECT_EQ(window->FinalGoldText->Tint, Color(1, 1, 1, 1));
    EXPECT_TRUE(Available(*window->ConfirmButton));

    window->ConfirmButton->Click();
    // Three clicks arrive before the window closes, and only the first may count: one callback and
    // one charge, 1500 - 1000 = 500.
    window->ConfirmButton->Click();
    window->CancelButton->Click();
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 500);
    // The sum follows the purse even after payment, so it now reads 500 - 1000 = -500 and turns
    // red.
    EXPECT_EQ(window->FinalGoldText->Text, "-500");
    EXPECT_EQ(window->FinalGoldText->Tint, Color(1, 0, 0, 1));

    // Gold that comes in during the close shows, yet buys nothing more.
    Profile().PlayerInventory.GiveCurrencySingle(E_CURRENCY_TYPE::GOLD, 2000, E_REWARD_SOURCE_TYPE::WORLD, false);
    // The purse holds 500 + 2000 = 2500, which leaves 1500 after the price. The gold would suffice
    // again, so the button must stay shut because of the earlier payment.
    EXPECT_EQ(window->FinalGoldText->Text, "1500");
    EXPECT_FALSE(Available(*window->ConfirmButton));
    window->ConfirmButton->Click();
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 2500);

    // The extra tenth of a second carries the run just past the delay.
    RunSeconds(UIConfirmationWindow_Locale::CloseDelay + 0.1f);
    EXPECT_FALSE(window);
    EXPECT_FALSE(UIConfirmationWindow_Locale::Window());
}

TEST_F(ShipWindows, ALocaleWindowFollowsThePurseUntilItCanBePaid) {
    Profile().PlayerInventory.InitCurrency({.Gold = 900});
    const Ref<UIConfirmationWindow_Locale> window = UIConfirmationWindow_Locale::OpenWindow(1000, "", "", "Orc", {});
    ASSERT_TRUE(window);
    EXPECT_FALSE(Available(*window->ConfirmButton));
    Profile().PlayerInventory.GiveCurrencySingle(E_CURRENCY_TYPE::GOLD, 100, E_REWARD_SOURCE_TYPE::WORLD, false);
    // 900 + 100 meets the price of 1000 exactly. A remainder of 0 counts as payable and stays
    // white, as red is for sums below zero.
    EXPECT_EQ(window->FinalGoldText->Text, "0");
    EXPECT_EQ(window->FinalGoldText->Tint, Color(1, 1, 1, 1));
    EXPECT_TRUE(Available(*window->ConfirmButton));

    // A cancelled window charges nothing and counts as none.
    window->CancelButton->Click();
    RunFrames();
    EXPECT_FALSE(UIConfirmationWindow_Locale::Window());
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 1000);
}

} // namespace
} // namespace skerrow
