/*
 * Covers the menu that sells timed boosts: the text of the remaining time, the rows of running
 * boosts, the refusal for a short purse and the scrolling shelf of cards. The menu is opened
 * through a static call and then reached through a static handle, and frames have to run before
 * its rows or its centred card can be read. Boosts are compared with the shared list of all perks,
 * whose order is also the order of the shelf.
 */
#include "engine/animation/ClipMachine.h"
#include "engine/ui/Label.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/UIBuyPerksMenu.h"
#include "game/ship/PlayerPerk.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using PerkShop = SeaTest;

TEST_F(PerkShop, ARowShowsDaysHoursMinutesAndSecondsAndNothingOnceRunOut) {
    // A fixed clock keeps the seconds from changing between setting the expiration and formatting
    // it.
    Clock::Set(DateTime::Of({2030, 6, 3}));
    PlayerPerk& perk = BuildAsset<PlayerPerk>("{PerkType: GOLD}");
    perk.Expiration = Clock::Now() + TimeSpan::Of({1, 2, 3, 4});
    EXPECT_EQ(UIPlayerPerk_TimeRemaining::FormatTimeRemaining(perk), "01:02:03:04");
    // Five minutes past the end would give a negative span; the text stops at zero instead of
    // showing it.
    perk.Expiration = Clock::Now() - TimeSpan::Minutes(5);
    EXPECT_EQ(UIPlayerPerk_TimeRemaining::FormatTimeRemaining(perk), "00:00:00:00");
}

TEST_F(PerkShop, ListsTheRunningBoostsInTheProfilesOrder) {
    UIBuyPerksMenu::OpenMenu();
    UIBuyPerksMenu& menu = *UIBuyPerksMenu::BuyPerksMenu;
    RunFrames(2);
    EXPECT_EQ(menu.PerkTimeGrid->Self().ChildCount(), 0);
    EXPECT_EQ(menu.BuyPerkButtons.size(), PlayerPerkUtility::AllPerks().size()) << "one button for each boost";

    // Gold is given before XP, yet the XP row comes first: the rows follow the profile's order and
    // not the order of giving. The rows are rebuilt by ShowTimeRemaining, so it is called after
    // both gifts.
    Profile().TryGivePerk(*PlayerPerkUtility::GetPerkByType(E_PERK_TYPE::GOLD));
    Profile().TryGivePerk(*PlayerPerkUtility::GetPerkByType(E_PERK_TYPE::XP));
    menu.ShowTimeRemaining();
    RunFrames();
    std::vector<std::string> rows;
    for (SceneObject* row : menu.PerkTimeGrid->Cells())
        rows.push_back(row->Name);
    EXPECT_EQ(rows, (std::vector<std::string>{"Perk_Xp", "Perk_Gold"}));
    EXPECT_EQ(menu.PerkAnimatorComp->GetFloat("PerkCount"), 2);
}

TEST_F(PerkShop, AShortPurseIsRefusedBeforeThePanelOpens) {
    Profile().PlayerInventory.InitCurrency({});
    UIBuyPerksMenu::OpenMenu();
    UIBuyPerksMenu& menu = *UIBuyPerksMenu::BuyPerksMenu;
    RunFrames(2);
    // The price is checked on the way into the panel, so a refusal shows the modal message and
    // leaves the panel closed.
    menu.OpenPerkInfoPanel(PlayerPerkUtility::AllPerks().front());
    EXPECT_FALSE(menu.PerkInfoPanel->IsActive());
    ASSERT_TRUE(UIModalWindow::Window);
    EXPECT_EQ(UIModalWindow::Window->ConfirmationText->Text, "You don't have enough to purchase this perk!");
}

TEST_F(PerkShop, TheShelfOpensOnABoostWithOthersOnEitherSide) {
    UIBuyPerksMenu::OpenMenu();
    UIBuyPerksMenu& menu = *UIBuyPerksMenu::BuyPerksMenu;
    RunSeconds(1);
    const Ref<PlayerPerk> centred = menu.CenteredPerk();
    ASSERT_TRUE(centred);
    // Opening on the first or last card would leave one side of the shelf bare.
    EXPECT_NE(centred, PlayerPerkUtility::AllPerks().front());
    EXPECT_NE(centred, PlayerPerkUtility::AllPerks().back());
}

TEST_F(PerkShop, TheShelfBringsTheCardWithTheFocusToTheMiddle) {
    UIBuyPerksMenu::OpenMenu();
    UIBuyPerksMenu& menu = *UIBuyPerksMenu::BuyPerksMenu;
    RunSeconds(1);
    // Both ends are tried, as the shelf has to travel furthest to bring them to the middle. The
    // focus is moved by hovering, and the second gives the scroll time to settle.
    for (const size_t card : {size_t{0}, menu.BuyPerkButtons.size() - 1}) {
        UIBuyPerkButton& wanted = *menu.BuyPerkButtons[card];
        Navigable* button = wanted.Self().GetInChildren<Navigable>();
        ASSERT_TRUE(button);
        UiInput::SetHovered(&button->Self());
        RunSeconds(1);
        EXPECT_EQ(menu.CenteredPerk(), wanted.PerkToPurchase) << "card " << card;
    }
}

TEST_F(PerkShop, ScrollingStopsAtTheLastBoost) {
    UIBuyPerksMenu::OpenMenu();
    UIBuyPerksMenu& menu = *UIBuyPerksMenu::BuyPerksMenu;
    RunFrames(2);
    // The ten steps come without a frame between them, so they add up before the shelf moves. They
    // are enough to reach the end, and those left over must not run past it.
    for (int i = 0; i < 10; ++i)
        menu.OnScrollHorizontal(1);
    RunSeconds(1);
    EXPECT_EQ(menu.CenteredPerk(), PlayerPerkUtility::AllPerks().back());
}

} // namespace
} // namespace skerrow
