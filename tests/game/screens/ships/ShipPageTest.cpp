/*
 * Drives the ship menu and its inspection view in a live scene and reads the outcome from their
 * widgets. The fixture spawns the page, and its helpers look the menu up anew at each call. A test
 * sets the profile first (owned ships, level, purse), then brings a ship into view, by centring
 * its card or by passing the card's index to Init, and then checks texts, colours and active
 * objects. In that order the display reflects the profile of the case at hand.
 */
#include "game/screens/ships/UIShipMenu.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/hud/cards/UICenterOnChild.h"
#include "game/menus/confirmations/UIConfirmationWindow_Ship.h"
#include "game/screens/ships/ShipCards.h"
#include "game/screens/ships/ShipStats.h"
#include "game/screens/ships/UIShipInspection.h"
#include "game/screens/widgets/UITransactionButton.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// The harbour's ship page on a screen of its own.
class ShipPage : public SeaTest {
protected:
    ShipPage() {
        Spawn("{base: UI/Kit/Screen, children: {Page: {base: UI/Harbour/ShipMenu}}}");
        RunFrames(2);
    }

    static UIShipMenu& Menu() { return *Scene::Find<UIShipMenu>(); }
    static UIShipInspection& Inspection() { return *Menu().Screen_ShipInspection; }

    // Finds a card by the ID of its ship. An unknown ID throws instead of giving null, so a
    // misspelt ship ends the test here.
    static ShipCard& CardOf(std::string_view shipId) {
        for (const Ref<ShipCard>& card : Menu().Cards())
            if (card->OwnedShip->ID == shipId)
                return *card;
        throw std::runtime_error("no card");
    }

    // Centring takes two steps: the column scrolls to the card, then the row of columns scrolls to
    // the holder of that column.
    static void Centre(std::string_view shipId) {
        ShipCard& card = CardOf(shipId);
        auto* column = card.Self().GetInParents<UICenterOnChild>();
        column->CenterOn(&card.Self());
        Menu().HorCenterOnChild->CenterOnHolderOf(column->Self());
        // No frames run in this helper, so the button is refreshed by hand for the new ship.
        Menu().DisplayTransactionButtonInfo();
    }

    static std::string ButtonText() { return Menu().TransactionButton->BtnText->Text; }
};

TEST_F(ShipPage, EveryShipHasOneCardInTheColumnOfItsLevelAndTheInspectionFollowsTheirIndices) {
    const std::vector<Ref<ShipCard>> cards = Menu().Cards();
    ASSERT_EQ(cards.size(), Ship::AllShips().size());
    for (int i = 0; i < CountOf(cards); ++i) {
        EXPECT_EQ(cards[i]->Index, i);
        // The band is the index of a column: level 9 belongs to column 0, level 10 to column 1.
        const int band = ShipFrameData::BandOfLevel(cards[i]->OwnedShip->ShipLevel);
        EXPECT_TRUE(cards[i]->Self().IsWithin(Menu().VerCenterOnChilds[band]->Self())) << cards[i]->OwnedShip->ID;
    }
    for (const Ref<ShipCard>& card : cards) {
        // Init gets a bare index, so cards and inspection must number the ships alike, or a card
        // would open another ship.
        Inspection().Init(card->Index);
        EXPECT_EQ(Inspection().CenteredShip, card->OwnedShip);
    }
}

TEST_F(ShipPage, TheButtonTellsWhatCanBeDoneWithTheCentredShip) {
    Profile().GiveShip(Ship::GetPlayerShip("Tarpot"));
    Profile().GiveShip(Ship::GetPlayerShip("Firecracker"));
    Profile().PlayerInventory.InitCurrency({.Gold = 4500});
    const struct {
        std::string_view Ship;
        std::string_view Text;
        // An alpha of 0 hides the button's picture for the ship in use, though its text is still
        // set.
        float Alpha;
        bool MarksCurrent;
    } cases[] = {
        {GameManager::StartingShipID, "Current Ship", 0, true},
        {"Tarpot", "Select", 1, false},
        {"Firecracker", "Unlock", 1, false}, // owned, but of level 10
        {"Bullhead", "Unlock", 1, false},
    };
    // The cases share one page. The first switches the current-ship mark on, so the later ones
    // also prove that it goes off again.
    for (const auto& expected : cases) {
        Centre(expected.Ship);
        EXPECT_EQ(ButtonText(), expected.Text) << expected.Ship;
        EXPECT_EQ(Menu().TransactionButton->BtnSprite->Alpha, expected.Alpha) << expected.Ship;
        EXPECT_EQ(Menu().CurrentShipSprite->Self().IsActive(), expected.MarksCurrent) << expected.Ship;
    }
    // Only a ship that the purse and the level can unlock glows as one to buy.
    Centre("Bullhead");
    // Bullhead and Firecracker both read Unlock, so the colour of the glow is what tells them
    // apart.
    EXPECT_EQ(Menu().GlowSprite->Tint, Menu().CanPurchaseColor.GlowColor);
    Centre("Firecracker");
    EXPECT_EQ(Menu().GlowSprite->Tint, Menu().CannotPurchaseColor.GlowColor);
}

TEST_F(ShipPage, PressingTheButtonSailsAnOwnedShipAndOpensTheInspectionOfAnyOther) {
    Profile().GiveShip(Ship::GetPlayerShip("Tarpot"));
    Centre("Tarpot");
    Menu().TransactionButton->Button->Click();
    EXPECT_EQ(Profile().NextShipID, "Tarpot");
    // The click has stored the choice already, but the ship in the scene is read only after some
    // frames, which leave time for the change.
    RunFrames();
    ASSERT_TRUE(GameManager::GetPlayer());
    EXPECT_EQ(Player().ID, "Tarpot");
    EXPECT_TRUE(Menu().IsShowingCards());

    Centre("Bullhead");
    Menu().TransactionButton->Button->Click();
    EXPECT_FALSE(Menu().IsShowingCards());
    ASSERT_TRUE(Inspection().CenteredShip);
    EXPECT_EQ(Inspection().CenteredShip->ID, "Bullhead");
    // Hiding the page brings it back on its cards.
    UIShipMenu& menu = Menu();
    // The menu was looked up while the page was active, so neither call depends on finding a
    // hidden object.
    menu.Self().SetActive(false);
    menu.Self().SetActive(true);
    EXPECT_TRUE(menu.IsShowingCards());
}

// A row sets level and purse and names the block that should show. The level comes before the
// purse: Firecracker at level 9 asks for level 10 even with 14000 gold and 10 emeralds. Owning a
// ship does not lift that limit, as Frostwake at level 19 shows.
TEST_F(ShipPage, TheInspectionOffersWhatThePlayerMayDoWithAShip) {
    Profile().GiveShip(Ship::GetPlayerShip("Frostwake"));
    const struct {
        std::string_view Ship;
        int Level;
        Currency Purse;
        std::string_view Shown;
        std::string_view Text;
    } cases[] = {
        {GameManager::StartingShipID, 1, {}, "Current", ""},
        {"Tarpot", 1, {.Gold = 2500}, "Unlock", "Unlock"},
        {"Firecracker", 10, {.Gold = 14000}, "Unlock", "Need More\nGems"},
        {"Firecracker", 10, {.Gold = 100, .Emerald = 10}, "Unlock", "Need More\nGold"},
        {"Firecracker", 9, {.Gold = 14000, .Emerald = 10}, "Level", "Level 10\nRequired"},
        {"Frostwake", 19, {}, "Level", "Level 20\nRequired"}, // owned, but above the captain
        {"Frostwake", 20, {}, "Select", ""},
    };
    for (const auto& expected : cases) {
        Profile().PlayerLevel = expected.Level;
        Profile().PlayerInventory.InitCurrency(expected.Purse);
        Inspection().Init(CardOf(expected.Ship).Index);
        // Blocks are matched by their scene names, so Shown must equal such a name exactly. One is
        // active and the other three are hidden.
        for (const Ref<SceneObject>& block : {Inspection().UnlockedCurrentShip, Inspection().UnlockedSelectShip,
                                              Inspection().LockedWithinLevel, Inspection().LockedOutOfLevel})
            EXPECT_EQ(block->IsActive(), block->Name == expected.Shown) << expected.Ship << " " << block->Name;
        if (expected.Shown == "Unlock")
            EXPECT_EQ(Inspection().PurchaseWithCurrencyText->Text, expected.Text);
        if (expected.Shown == "Level")
            EXPECT_EQ(Inspection().OutOfLevelText->Text, expected.Text);
    }
}

TEST_F(ShipPage, AShipIsBoughtOnceForItsPriceAndSailedAndTheScreenListensAgainAfterItsUnlock) {
    Profile().PlayerInventory.InitCurrency({.Gold = 3000});
    Inspection().Init(CardOf("Tarpot").Index);
    Inspection().PurchaseShipWithGold();
    // The second call acts as a double tap and must not open a second window.
    Inspection().PurchaseShipWithGold();
    ASSERT_EQ(Scene::FindAll<UIConfirmationWindow_Ship>().size(), 1u);
    const Ref<UIConfirmationWindow_Ship> window = Scene::Find<UIConfirmationWindow_Ship>();
    window->Btn_Confirm->Click();
    window->Btn_Confirm->Click();
    // The price is 2500, so 3000 leaves 500. A charge for the second click would show here.
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 500);
    EXPECT_EQ(Profile().NextShipID, "Tarpot");
    // The padlock opens and the view moves in on the ship, with the interface deaf meanwhile.
    EXPECT_TRUE(RunUntil([] { return UiInput::IgnoreAll; }, 3));
    // This wait means something only after IgnoreAll was seen true. Alone it would end at once,
    // before the animation had begun.
    EXPECT_TRUE(RunUntil([] { return !UiInput::IgnoreAll; }, 5));
    EXPECT_TRUE(Inspection().UnlockedCurrentShip->IsActive());

    // A purse with the gold but not the gems cannot confirm, and a cancel changes nothing.
    Profile().PlayerLevel = 10;
    Profile().PlayerInventory.InitCurrency({.Gold = 20000});
    Inspection().Init(CardOf("Firecracker").Index);
    Inspection().PurchaseShipWithGold();
    const Ref<UIConfirmationWindow_Ship> refused = Scene::Find<UIConfirmationWindow_Ship>();
    ASSERT_TRUE(refused);
    // The window opens even for a purse that is short. The refusal lies in the confirm button,
    // whose HitBox is disabled.
    EXPECT_FALSE(refused->Btn_Confirm->Self().Get<HitBox>()->IsEnabled());
    refused->Btn_Cancel->Click();
    RunFrames();
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 20000);
    EXPECT_FALSE(Profile().OwnsShip("Firecracker"));
}

TEST_F(ShipPage, TheInspectionWrapsAroundAndShowsOnlyTheRowsOfThePrice) {
    const int last = CountOf(Menu().Cards()) - 1;
    Inspection().Init(0);
    Inspection().GoToPrevShip();
    EXPECT_EQ(Inspection().CurrentIndex, last);
    Inspection().GoToNextShip();
    EXPECT_EQ(Inspection().CurrentIndex, 0);

    Inspection().Init(CardOf("Firecracker").Index);
    // The row of a currency is the parent of its text, so the active flag is read one level up.
    EXPECT_TRUE(Inspection().GoldText->Self().Parent()->IsActive());
    EXPECT_TRUE(Inspection().EmeraldText->Self().Parent()->IsActive());
    EXPECT_FALSE(Inspection().RubyText->Self().Parent()->IsActive());
    // A purse that changes before any ship was shown must not reach for one.
    Inspection().CenteredShip = nullptr;
    // No expectation follows: the test passes if this change of the purse is handled while
    // CenteredShip is empty.
    Profile().PlayerInventory.GiveCurrencySingle(E_CURRENCY_TYPE::GOLD, 5, E_REWARD_SOURCE_TYPE::WORLD, false);
}

TEST_F(ShipPage, NumbersAndSizesReadAsThePlayerExpects) {
    EXPECT_EQ(ShipFrameData::BandOfLevel(9), 0);
    EXPECT_EQ(ShipFrameData::BandOfLevel(10), 1);
    EXPECT_EQ(ShipFrameData::BandOfLevel(20), 2);
    EXPECT_EQ(SizeWord("MEDIUM"), "Medium");
    // The first letter stays a capital, the rest is lowered and the underscore is kept.
    EXPECT_EQ(SizeWord("EXTRA_LARGE"), "Extra_large");

    UICompareShipStats& stat = *Inspection().ArmorStat;
    // The first value is printed and the second is what it is measured against: 45.5 beats 10 and
    // colours the up arrow, 500 loses to 600 and colours the down arrow.
    stat.CompareStat(45.5f, 10);
    EXPECT_EQ(stat.StatText->Text, "45.5");
    EXPECT_EQ(stat.ArrowUp->Tint, stat.GreaterColor);
    EXPECT_EQ(stat.ArrowDown->Tint, stat.DefaultColor);
    stat.CompareStat(500, 600);
    EXPECT_EQ(stat.StatText->Text, "500");
    EXPECT_EQ(stat.ArrowDown->Tint, stat.LesserColor);
}

} // namespace
} // namespace skerrow
