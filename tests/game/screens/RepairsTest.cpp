/*
 * Tests the repair offers and the windows that sell them, from the amount an offer heals and its
 * price to the mending that goes on after payment. An offer is built from a few lines of YAML and
 * handed to a window or button, which works out cost and healing from it together with the
 * profile's level and purse and the damage of ship and companions. Payment is immediate, while the
 * healing arrives in steps over the following seconds, so the tests run time before reading
 * health.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/screens/HealthWindowSettings.h"
#include "game/screens/UIConfirmationWindow_Health.h"
#include "game/screens/services/RepairButtons.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

using RepairOffers = SeaTest;
using RepairWindows = UnitsTest;

/// An offer of 100, 200 or 400 for 50 gold.
HealthWindowSettings& Offer(std::string_view fields) {
    // Doubled braces are how fmt writes a plain brace, so the text becomes one YAML map with the
    // caller's fields at its end. The cast throws if the asset is built as another type.
    const std::string yaml = fmt::format(
        "{{HealName: Patch, HealCost: 50, LowHealAmount: 100, MidHealAmount: 200, HighHealAmount: 400, {}}}", fields);
    return dynamic_cast<HealthWindowSettings&>(
        Resources::BuildAsset(DataNode::Parse(yaml, "test.yaml"), &HealthWindowSettings::StaticType()));
}

TEST_F(RepairOffers, AnOrdinaryOfferHealsByTheCaptainsLevelAndAFleetOfferByItsRepair) {
    // An ordinary offer looks only at the level: below 10 it heals 100, from 10 to 19 it heals
    // 200, from 20 on 400, whatever its Repair says. A fleet offer looks only at Repair, so SLIGHT
    // still heals 100 at level 30 and NONE heals nothing. Rows sit on both sides of each limit.
    const struct {
        std::string_view Fields;
        int Level, Heals;
    } cases[] = {
        {"Repair: FULL", 9, 100},
        {"Repair: SLIGHT", 10, 200},
        {"Repair: SLIGHT", 19, 200},
        {"Repair: SLIGHT", 20, 400},
        {"Repair: NONE", 30, 400},
        {"Repair: SLIGHT, IsFleetHeal: true", 30, 100},
        {"Repair: STANDARD, IsFleetHeal: true", 1, 200},
        {"Repair: FULL, IsFleetHeal: true", 1, 400},
        {"Repair: NONE, IsFleetHeal: true", 20, 0},
    };
    for (const auto& c : cases) {
        Profile().PlayerLevel = c.Level;
        EXPECT_EQ(Offer(c.Fields).GetHealAmount(), c.Heals) << c.Fields << " at level " << c.Level;
    }
}

TEST_F(RepairWindows, TheHarbourPricesTheShipAndEachDamagedCompanion) {
    HealthWindowSettings& offer = Offer("Repair: FULL");
    BrinkoFriend& first = Awake(Hulk<BrinkoFriend>({3, 0, 0}));
    BrinkoFriend& second = Awake(Hulk<BrinkoFriend>({-3, 0, 0}));
    // The third companion stays unhurt throughout and must add nothing to the price.
    Awake(Hulk<BrinkoFriend>({0, 0, 4}));
    // A new window is opened for each price, because the damage changes in between, and cancelled
    // so that none is left open for the next.
    const auto price = [&] {
        const auto window = UIConfirmationWindow_Health_Harbor::OpenWindow(offer);
        const int gold = window->GetCost().Gold;
        window->CancelChoice();
        return gold;
    };
    EXPECT_EQ(price(), 0);
    first.Hit(20);
    second.Hit(20);
    // The two damaged companions cost 200 together; damage to the ship adds another 200.
    EXPECT_EQ(price(), 200);
    Player().Hit(20);
    EXPECT_EQ(price(), 400);
}

TEST_F(RepairWindows, AFullRepairMendsTheStartingHealthButNeverPastTheMaximum) {
    const auto window = UIConfirmationWindow_Health_Menu::OpenWindow(Offer("Repair: FULL"));
    // A full repair offers 1000 here, but only 1000 - 300 = 700 is missing. In the next case 1900
    // is missing, so the whole 1000 is given.
    EXPECT_EQ(window->HealAmountFor(300, 1000, 1000), 700);
    EXPECT_EQ(window->HealAmountFor(100, 2000, 1000), 1000);
    window->CancelChoice();
    const auto slight = UIConfirmationWindow_Health_Menu::OpenWindow(Offer("Repair: SLIGHT"));
    // The slight repair offers 100 and is cut in the same way: 50 at a health of 950, the full 100
    // at a health of 100.
    EXPECT_EQ(slight->HealAmountFor(950, 1000, 1000), 50);
    EXPECT_EQ(slight->HealAmountFor(100, 1000, 1000), 100);
    slight->CancelChoice();
}

TEST_F(RepairWindows, ARepairIsPaidOnceAndGoesOnAfterTheWindowHasClosed) {
    Profile().PlayerInventory.InitCurrency({.Gold = 50});
    Player().Hit(Player().Health() / 2);
    const int damaged = Player().Health();
    std::vector<std::string> heard;
    const auto window = UIConfirmationWindow_Health_Menu::OpenWindow(Offer("Repair: SLIGHT"));
    window->OnWindowConfirmResult.Add(Owner(), [&] { heard.push_back("confirm"); });
    window->OnHideWindow.Add(Owner(), [&] { heard.push_back("hide"); });
    EXPECT_EQ(window->TotalText->Text, "0") << "paying with exactly the price leaves nothing";

    // The purse holds exactly one price, so the second click has nothing to pay with and must not
    // be heard as a second confirm either.
    window->Btn_Confirm->Click();
    window->Btn_Confirm->Click();
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 0);
    EXPECT_TRUE(UiInput::IgnoreAll);
    // The handle turns false when the window is destroyed. Input stays blocked until then, and the
    // repair has to outlive the window that started it.
    ASSERT_TRUE(RunUntil([&] { return !window; }, 5));
    EXPECT_FALSE(UiInput::IgnoreAll);
    EXPECT_EQ(heard, (std::vector<std::string>{"confirm", "hide"}));
    RunSeconds(7);
    // The amount is capped because half the hull may be less than 100.
    EXPECT_EQ(Player().Health(), std::min(damaged + 100, Player().MaxHealth()));
}

TEST_F(RepairWindows, AShortPurseCannotConfirmAndCancelTellsOnlyCancelThenHide) {
    Profile().PlayerInventory.InitCurrency({.Gold = 49});
    std::vector<std::string> heard;
    const auto window = UIConfirmationWindow_Health_Menu::OpenWindow(Offer("Repair: SLIGHT"));
    window->OnWindowConfirmResult.Add(Owner(), [&] { heard.push_back("confirm"); });
    window->OnWindowCancelResult.Add(Owner(), [&] { heard.push_back("cancel"); });
    window->OnHideWindow.Add(Owner(), [&] { heard.push_back("hide"); });
    EXPECT_EQ(window->TotalText->Text, "-1");
    // Called directly, past the button, so the window itself has to refuse 49 gold for a price of
    // 50. The second cancel below must be silent, or both events would be heard twice.
    window->ConfirmChoice();
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 49);
    window->CancelChoice();
    window->CancelChoice();
    EXPECT_EQ(heard, (std::vector<std::string>{"cancel", "hide"}));
}

TEST_F(RepairWindows, AFleetOfferAtSeaHasNoAdAndMendsTheCompanionsAfterTheShip) {
    BrinkoFriend& companion = Awake(Hulk<BrinkoFriend>({3, 0, 0}));
    // Hurt before the window opens, so there is something to mend and the later rise in health can
    // be seen.
    companion.Hit(40);
    Player().Hit(60);
    const int companionHealth = companion.Health();
    Profile().PlayerInventory.InitCurrency({.Gold = 50});
    const auto window = UIConfirmationWindow_Health_Game::OpenWindow(Offer("Repair: SLIGHT, IsFleetHeal: true"));
    EXPECT_FALSE(window->Btn_WatchAd->Self().IsActive());
    EXPECT_EQ(window->TitleText->Text, "Fleet Repair");
    window->ConfirmChoice();
    // Three seconds fall within the ship's own steps, and the five after them reach into the
    // companions' turn.
    RunSeconds(3);
    EXPECT_EQ(companion.Health(), companionHealth) << "the companions wait for the ship's six steps";
    RunSeconds(5);
    EXPECT_GT(companion.Health(), companionHealth);
}

TEST_F(RepairOffers, AnOffersButtonReadsItsPriceAndWhatItMends) {
    const struct {
        std::string_view Repair, Cost, Mends;
    } cases[] = {
        {"SLIGHT", "<sprite=2>50", "Repairs\n100 Damage"},
        {"STANDARD", "<sprite=2>50", "Repairs\n100 Damage"},
        {"FULL", "<sprite=2>50 or ", "Repairs\nALL Damage"},
        {"NONE", "", ""},
    };
    for (const auto& c : cases) {
        SceneObject& screen =
            Spawn("{base: UI/Kit/Screen, children: {Offer: {base: UI/Harbour/RepairOffer, active: false}}}");
        // The offer is spawned inactive and found as such, because the button fills its texts when
        // it is activated. Its settings must therefore be in place before SetActive.
        UIBuyHealthButton& button = *screen.GetInChildren<UIBuyHealthButton>(Inactive::Include);
        button.HealSettings = &Offer(fmt::format("Repair: {}", c.Repair));
        button.Self().SetActive(true);
        EXPECT_EQ(button.CostText->Text, c.Cost) << c.Repair;
        EXPECT_EQ(button.DescriptionText->Text, c.Mends) << c.Repair;
        EXPECT_EQ(button.NameText->Text, "Patch");
    }
}

TEST_F(RepairWindows, TheFreeRepairWaitsOutItsCountdown) {
    UIFreeHeal& free =
        *Spawn("{base: UI/Kit/Screen, children: {Page: {base: UI/Harbour/Services}}}").GetInChildren<UIFreeHeal>();
    free.Heal();
    // Time counts the wait that is left, so 0 means that the free repair is ready; an undamaged
    // ship does not start the countdown.
    EXPECT_EQ(free.Time, 0) << "a sound hull keeps the free repair for later";
    Player().Hit(Player().Health() / 2);
    free.Heal();
    EXPECT_EQ(free.Time, UIFreeHeal::Cooldown);
    RunFrames(2);
    free.Heal();
    // One second of slack allows for the two frames that have passed since the countdown began.
    EXPECT_GE(free.Time, UIFreeHeal::Cooldown - 1) << "a press during the countdown does nothing";
    // The wait is cut to two seconds, and the 2.5 that follow outlast it, so the count has to stop
    // at 0 and not fall below.
    free.Time = 2;
    RunSeconds(2.5f);
    EXPECT_EQ(free.Time, 0);
    EXPECT_FALSE(free.TimerHolder->Self().IsActive());
}

} // namespace
} // namespace skerrow
