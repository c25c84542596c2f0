/*
 * Follows a mercenary from the shop's cards through inspection and confirmation to the ship at
 * sea. Pressing hire leads either to a ship confirmation window or to a modal window that gives
 * the reason for refusing. Tests prepare level and purse on the profile, then judge the outcome by
 * the gold left, the friends in the scene and the saved list. Menu and Inspection go through a
 * static pointer, so Open has to come first.
 */
#include "game/screens/ships/UIBuyHelperMenu.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/BrinkoFriend.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/menus/confirmations/UIConfirmationWindow_Ship.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/screens/ships/UIHelperInspection.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

/// The mercenary shop as the harbour opens it, with its cards dealt.
class HelperShop : public SeaTest {
protected:
    void Open() {
        UIBuyHelperMenu::OpenMenu();
        RunFrames(2);
    }

    static UIBuyHelperMenu& Menu() { return *UIBuyHelperMenu::HelperMenu; }
    static UIHelperInspection& Inspection() { return *Menu().InspectionMenu; }
    // Inactive cards are included, so the count can be held against the full list of entities.
    static std::vector<Ref<ShipCard_Helper>> Cards() {
        return Menu().Grid->Self().GetAllInChildren<ShipCard_Helper>(Inactive::Include);
    }

    /// Opens the inspection on a mercenary and presses its hire button.
    static void Hire(int index) {
        Menu().OpenInspectionMenu(index);
        Inspection().PurchaseShip();
    }

    static int Sailing() { return CountOf(Scene::FindAll<BrinkoFriend>()); }
};

TEST_F(HelperShop, EachCardTellsWhetherItsMercenaryCanBeHired) {
    // Level and purse are set before opening, so that the cards are dealt with these values
    // already in place.
    Profile().PlayerLevel = 10;
    Profile().PlayerInventory.InitCurrency({.Gold = 3000, .Emerald = 5});
    Open();
    const std::vector<Ref<ShipCard_Helper>> cards = Cards();
    ASSERT_EQ(cards.size(), Menu().Entities.size());
    const std::string_view texts[] = {"Purchase", "Purchase", "More Gold\nNeeded", "Higher Level\nNeeded"};
    for (int i = 0; i < CountOf(cards); ++i) {
        EXPECT_EQ(cards[i]->PurchaseBtnText->Text, texts[i]) << i;
        // The button's state must agree with its text: only a card reading "Purchase" may be
        // pressed.
        EXPECT_EQ(cards[i]->PurchaseButton->State() != ButtonState::Disabled, texts[i] == "Purchase") << i;
    }
    // The shop is closed and opened again so that its cards are dealt afresh for the new purse.
    Menu().CloseMenu();
    RunFrames();

    // With 5000 gold and no gems given, the third card's complaint changes from gold to gems.
    Profile().PlayerInventory.InitCurrency({.Gold = 5000});
    Open();
    EXPECT_EQ(Cards()[2]->PurchaseBtnText->Text, "More Gems\nNeeded");
}

TEST_F(HelperShop, EveryMercenarysModelStaysWithinItsCard) {
    Open();
    for (const Ref<ShipCard_Helper>& card : Cards()) {
        ASSERT_TRUE(card->ShipMeshGo);
        const Rect room = card->Self().Require<Widget>().LocalRect();
        // What is drawn, vertex by vertex: the box round a turned hull's box stands well off her bow and masts.
        int vertices = 0;
        ForEachDrawnVertex(*card->ShipMeshGo, [&](const MeshRenderer&, Vec3 point) {
            ++vertices;
            // Points are turned into the card's own space, and depth is dropped, before they are
            // held against its rectangle.
            const Vec2 local(card->Self().ToLocal(point));
            EXPECT_TRUE(room.Contains(local)) << card->OwnedEntity->EntityName << " at " << local.x << ", " << local.y;
        });
        // Without this a model that draws nothing would pass, since the check inside the loop
        // would not run.
        EXPECT_GT(vertices, 0) << card->OwnedEntity->EntityName;
    }
}

TEST_F(HelperShop, AHireIsPaidOnceAndTheMercenarySailsAndIsKept) {
    Profile().PlayerInventory.InitCurrency({.Gold = 1000});
    Open();
    Hire(0);
    // Hire has already pressed the button once; a second press must not stack another confirmation
    // window.
    Inspection().PurchaseShip();
    ASSERT_EQ(Scene::FindAll<UIConfirmationWindow_Ship>().size(), 1u);
    const Ref<UIConfirmationWindow_Ship> window = Scene::Find<UIConfirmationWindow_Ship>();
    window->Btn_Confirm->Click();
    // The second click comes before a frame has run. One payment of 400 leaves 600 gold, two would
    // leave 200.
    window->Btn_Confirm->Click();
    RunFrames();
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 600);
    EXPECT_EQ(Sailing(), 1);
    ASSERT_EQ(Profile().SavedFriendlyAI.size(), 1u);
    EXPECT_EQ(Profile().SavedFriendlyAI[0].ID.size(), 36u);
    EXPECT_TRUE(Inspection().HelperPurchasedMenu->Self().IsActive());
}

TEST_F(HelperShop, AHireWhileTheShipIsSunkTakesNothing) {
    Profile().PlayerInventory.InitCurrency({.Gold = 1000});
    Open();
    Hire(0);
    const Ref<UIConfirmationWindow_Ship> window = Scene::Find<UIConfirmationWindow_Ship>();
    ASSERT_TRUE(window);
    // The ship is sunk after the window has opened, so the hire must be turned down at the
    // confirmation, when the request itself has already gone through.
    Player().SetHealth(0);
    window->Btn_Confirm->Click();
    RunFrames();
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, 1000);
    EXPECT_EQ(Sailing(), 0);
}

TEST_F(HelperShop, HiresBeyondTheCaptainsLevelOrTheFleetsLimitsAreRefused) {
    // The purse is far larger than needed, so that money is never the reason for a refusal.
    Profile().PlayerInventory.InitCurrency({.Gold = 100000, .Emerald = 100, .Ruby = 100});
    Open();
    // Reads the reason and dismisses the window, so that the next refusal can't be mistaken for
    // this one. The text is copied before Confirm, and it stays empty when no window is open.
    const auto refusal = [] {
        const Ref<UIModalWindow> window = UIModalWindow::Window;
        std::string text = window ? window->ConfirmationText->Text : std::string();
        if (window)
            window->Confirm();
        RunFrames();
        return text;
    };
    Hire(1);
    EXPECT_EQ(refusal(), "You are level 1 and must be level 5 to purchase this mercenary");
    EXPECT_FALSE(Scene::Find<UIConfirmationWindow_Ship>());

    // Raised so that the level no longer refuses and the fleet's limits can be reached.
    Profile().PlayerLevel = 20;
    // Puts a ship to sea directly, without shop or payment. The number sailing is taken before the
    // spawn, so two of one kind get different endings, 0 and 1.
    const auto sail = [](int index) {
        const Ref<BrinkoFriend> kind = Inspection().Helpers[index];
        GameManager::SpawnSavedFriendly(*kind, 1, fmt::format("{}-{}", kind->EntityName, Sailing()));
    };
    sail(0);
    sail(0);
    Hire(0);
    EXPECT_EQ(refusal(), "You can not have more than 2 mercenaries of the same type at once.");
    // With two of the first kind this makes four at sea. Index 3 is a kind not yet sailing, so
    // only the limit on the whole fleet can refuse it.
    sail(1);
    sail(2);
    Hire(3);
    EXPECT_EQ(refusal(), "You can not have more than 4 mercenaries at one time.");
}

TEST_F(HelperShop, BrowsingWrapsAroundAndShowsEachMercenarysOwnGuns) {
    Open();
    Menu().OpenInspectionMenu(0);
    // Stepping back from index 0 must land on the last mercenary, and stepping forward from there
    // returns to 0.
    Inspection().GoToPrevShip();
    const int last = CountOf(Inspection().Helpers) - 1;
    EXPECT_EQ(Inspection().CenteredIndex, last);
    EXPECT_EQ(Inspection().NameText->TextComponent().Text, Inspection().Helpers[last]->EntityName);
    // The holder's children are matched to mercenaries by index, so only the last one's guns may
    // show.
    for (int i = 0; i < Inspection().WeaponDisplayHolder->ChildCount(); ++i)
        EXPECT_EQ(Inspection().WeaponDisplayHolder->Child(i).IsActive(), i == last);
    Inspection().GoToNextShip();
    EXPECT_EQ(Inspection().CenteredIndex, 0);
    // A mercenary priced in gold alone has its gold row lowered.
    EXPECT_FLOAT_EQ(Inspection().GoldText->Self().Parent()->LocalPosition().y, UIHelperInspection::LoneGoldRowHeight);
    EXPECT_EQ(Inspection().ShipSizeText->Text, "Small");
}

} // namespace
} // namespace skerrow
