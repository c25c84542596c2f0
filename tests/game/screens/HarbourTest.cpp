/*
 * Plays the harbour's menus from the HUD: the hold in its own, buying and mission modes, the
 * shop's stock, the purchase window and the sorting of cards. Tests set the purse and the hold in
 * the profile, open a menu through the HUD, let time run for its animations and read back cards,
 * labels and the purse. The HUD and its menu are shared statics, so each helper works on whichever
 * menu the HUD currently owns. Several tests press twice or close twice to prove that a price is
 * taken, or a queued step run, a single time.
 */
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/cards/BrinkoItemCard.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/items/ShipItem.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/screens/inventory/CustomComparer.h"
#include "game/screens/inventory/UIInventory.h"
#include "game/screens/inventory/UISortCardsWindow.h"
#include "game/screens/shop/UIBuyItemsMenu.h"
#include "game/screens/widgets/UIScaleOnHover_InventoryItemCard.h"
#include "game/screens/widgets/UITransactionButton.h"
#include "game/world/volumes/ShopAccessVolume.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;

/// A run in open water with the harbour's menu at hand.
class Harbour : public SeaTest {
protected:
    // These look the objects up afresh on each call and dereference them unchecked, so they are
    // valid only while the HUD exists.
    static UIMenuTab& Tabs() { return *InGameHUD::Instance->MenuTab; }
    static UIInventory& Hold() { return *Tabs().InventoryMenu; }
    static Inventory& Purse() { return Profile().PlayerInventory; }

    // Cards that are hidden, or whose menu is closed, are left out; the order is the order in
    // which the hold lays them out, and the tests rely on it.
    static std::vector<std::string> ShownIds() {
        std::vector<std::string> ids;
        for (const Ref<BrinkoItemCard>& card : Hold().AllCards())
            if (card->Self().IsActiveInScene())
                ids.push_back(card->Item()->ID);
        return ids;
    }

    /// Opens the hold in the buying mode on the first card of a stock.
    static void OpenStock(const std::vector<std::string>& standard) {
        // The stock has to be generated before the menu opens, and the hold opens last, on index 0
        // of that stock. The second, running time lets the card reach the middle, since a purchase
        // applies to the centred card.
        Tabs().BuyItemsMenu->GenerateShopItems(standard, {});
        Tabs().OpenBuyItemsMenu();
        InGameHUD::Instance->OpenInventoryMenu(0, E_INVENTORY_TYPE::BUY, true);
        RunSeconds(1);
    }

    static Ref<UIConfirmationWindow> PressPurchase() {
        // Pressed twice in one frame on purpose: the window opens a few frames later, so the
        // second press arrives while the first is still pending. The handle returned is empty if
        // no window came.
        Button& purchase = Hold().PurchaseItemButton->Self().Require<Button>();
        purchase.Click();
        purchase.Click();
        RunFrames(4);
        return Scene::Find<UIConfirmationWindow>();
    }
};

TEST_F(Harbour, TheHoldOpensOnTheLastNewItemAndClosingResumesTheGame) {
    // The profile's own items are removed so that the exact list can be checked. Two of the three
    // given items are then marked as seen, which leaves the crossbow as the one new item for the
    // hold to open on.
    Purse().PlayerItems.clear();
    for (const char* id : {"Armor_Iron", "crossbow", "Cannon"})
        Purse().GiveItem(id, 1);
    Purse().SetItemState("Armor_Iron", false);
    Purse().SetItemState("Cannon", false);

    Tabs().OpenPlayerInventoryMenu();
    RunSeconds(1);
    EXPECT_TRUE(GameManager::GameIsPaused());
    EXPECT_THAT(ShownIds(), ElementsAre("Cannon", "crossbow", "Armor_Iron")) << "by rarity, then by price";
    EXPECT_EQ(Hold().GetCenteredItem()->ID, "crossbow");
    EXPECT_EQ(Tabs().InventoryMenuButton->State(), ButtonState::Disabled);
    EXPECT_FALSE(Tabs().NewItemCountSprite->Self().IsActive()) << "centring the new item marked it seen";

    Tabs().CloseButton->Click();
    RunSeconds(1);
    EXPECT_FALSE(Tabs().Self().IsActive());
    EXPECT_FALSE(GameManager::GameIsPaused());
    EXPECT_FALSE(Purse().IsItemNew("crossbow"));
}

// Each step of a gamepad's right stick brings the next card of the hold to the middle; the focus stays on the button
// over the middle card, and the card there is the one that swells, step after step.
TEST_F(Harbour, TheRightStickLeavesTheFocusOnTheSwelledMiddleCardOfTheHold) {
    // With everything already seen, no new item decides where the hold opens, and no marking as
    // seen mixes with the stepping.
    Purse().PlayerItems.clear();
    for (const char* id : {"Armor_Iron", "crossbow", "Cannon"}) {
        Purse().GiveItem(id, 1);
        Purse().SetItemState(id, false);
    }
    // The pad is announced before the menu opens, so the menu is set up with a gamepad present and
    // gives the focus to a button.
    Input::Post(device::GamepadConnected{1, "Pad"});
    Tabs().OpenPlayerInventoryMenu();
    RunSeconds(1);
    SceneObject& button = *Hold().ScaleCenteredCardButton();
    const auto& swell = button.Require<UIScaleOnHover_InventoryItemCard>();
    // Two steps each way over three cards. Two frames after each step the focus must still be on
    // the same button, although the card beneath it has changed.
    for (const int step : {1, 1, -1, -1}) {
        Hold().OnScrollHorizontal(step);
        RunFrames(2);
        SCOPED_TRACE(Hold().GetCenteredItem()->ID);
        EXPECT_EQ(UiInput::Focused().Get(), &button);
        // Checks each visible card and not just the middle one: a card that kept the hovered scale
        // after leaving the middle would fail here.
        for (const Ref<BrinkoItemCard>& card : Hold().AllCards())
            if (card->Self().IsActiveInScene())
                EXPECT_EQ(card->DragIcon->Self().LocalScale(),
                          card == Hold().GetCenteredBrinkoCard() ? swell.HoveredScale : swell.DefaultScale)
                    << card->Item()->ID;
    }
}

TEST_F(Harbour, APurchaseTakesItsPriceOnceAndShortMoneyBuysNothing) {
    // The harbour that the ship lies at, which keeps its special stock.
    ShopAccessVolume& shop = SpawnWith<ShopAccessVolume>("Shop");
    shop.SetEnabled(false);
    // The ship is put at the shop by hand, without sailing into the volume.
    Game().CurrentShop = &shop;
    Purse().PlayerCurrency = {.Gold = 1000};
    OpenStock({"crossbow"});
    const Ref<UIConfirmationWindow> window = PressPurchase();
    ASSERT_TRUE(window);
    EXPECT_EQ(CountOf(Scene::FindAll<UIConfirmationWindow>()), 1) << "a second press opens no second window";
    // The crossbow costs 200, so 1000 must end at 800; if the second click counted too, it would
    // be 600 and two crossbows.
    window->Btn_Confirm->Click();
    window->Btn_Confirm->Click();
    RunSeconds(3);
    TakeErrors(); // The bare sea has no burst for a new item.
    EXPECT_EQ(Purse().PlayerCurrency.Gold, 800);
    EXPECT_EQ(Purse().GetTotalItemCount("crossbow"), 1);
    // Input is blocked while a purchase plays out, and a block left on would freeze the menus, so
    // its release is checked as well.
    EXPECT_FALSE(UiInput::IgnoreAll);

    Purse().PlayerCurrency = {.Gold = 100};
    // Writing the purse directly tells no one. The event has to be raised by hand, or the button
    // would keep the text it had for 1000 gold.
    Inventory::OnCurrencyUpdated.Raise();
    EXPECT_EQ(Hold().PurchaseItemButton->BtnText->Text, "Need More\nGold");
    // A short purse still gets its window, but with the confirm button disabled; even a click made
    // from code must change neither gold nor items.
    const Ref<UIConfirmationWindow> refused = PressPurchase();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Btn_Confirm->State(), ButtonState::Disabled);
    refused->Btn_Confirm->Click(); // As a stray press from code would; no pointer reaches a greyed button.
    RunSeconds(1);
    EXPECT_EQ(Purse().PlayerCurrency.Gold, 100);
    EXPECT_EQ(Purse().GetTotalItemCount("crossbow"), 1);
}

// Leaving the stock in the moment between the press and its window drops the purchase, not the button.
TEST_F(Harbour, APurchaseLeftBeforeItsWindowOpensLeavesTheButtonWorking) {
    Purse().PlayerCurrency = {.Gold = 1000};
    OpenStock({"crossbow"});
    // No frames run between the press and the cancel, so the purchase is dropped while its window
    // is still to come. If the button went on waiting for that window, the press after reopening
    // would find it dead.
    Hold().PurchaseItemButton->Self().Require<Button>().Click();
    Hold().CancelButton->Click();
    RunSeconds(1);
    EXPECT_FALSE(Scene::Find<UIConfirmationWindow>());

    InGameHUD::Instance->OpenInventoryMenu(0, E_INVENTORY_TYPE::BUY, true);
    RunSeconds(1);
    EXPECT_TRUE(PressPurchase()) << "the next press asks again";
}

TEST_F(Harbour, ABuyButtonSaysWhatIsShortAndKeepsItsOwnText) {
    UITransactionButton& button =
        Spawn("{base: UI/Kit/GoldButton, with: {Text: Buy}, components: {UITransactionButton: {}}}")
            .Require<UITransactionButton>();
    RunFrames();
    // Gold is checked before rubies: in the second row both are short and the text names gold, in
    // the third only the ruby is missing and it names gems. A purse that exactly equals the ruby
    // price is enough, as the last row shows, and there the button gets back the text it was
    // spawned with.
    for (const auto& [purse, cost, text, available] :
         {std::tuple{Currency{.Gold = 10}, Currency{.Gold = 20}, "Need More\nGold", false},
          {Currency{.Gold = 10}, Currency{.Gold = 20, .Ruby = 1}, "Need More\nGold", false},
          {Currency{.Gold = 30}, Currency{.Gold = 20, .Ruby = 1}, "Need More\nGems", false},
          {Currency{.Gold = 30, .Ruby = 1}, Currency{.Gold = 20, .Ruby = 1}, "Buy", true}}) {
        Purse().PlayerCurrency = purse;
        button.UpdateButton(cost);
        EXPECT_EQ(button.TextComponent->Text, text);
        EXPECT_EQ(button.ButtonComponent->State() != ButtonState::Disabled, available) << text;
    }
    // The button remembers the last cost it was given, 20 gold and 1 ruby, and compares the
    // emptied purse with it when the event comes.
    Purse().PlayerCurrency = {};
    Inventory::OnCurrencyUpdated.Raise();
    EXPECT_EQ(button.TextComponent->Text, "Need More\nGold") << "it follows the purse while shown";
}

TEST_F(Harbour, SortingPutsMissionlessKeysInTheirChosenDirection) {
    const StringComparer byName(true, {false, false});
    // A comparer with neither direction chosen calls everything equal, so it leaves the order to
    // whatever is compared next.
    EXPECT_EQ(byName.Compare("Anchor", "Bell"), 0) << "no toggle on";
    const StringComparer nameDown(false, {false, true});
    // Descending order puts "Anchor" after "bell", hence 1; the differing case of the first
    // letters does not decide it.
    EXPECT_EQ(nameDown.Compare("Anchor", "bell"), 1);
    EXPECT_EQ(nameDown.Compare("", "bell"), 0);
    const CurrencyComparer priceDown(false, {false, true});
    // Gold is equal at 5, so the diamond decides; in descending order the richer price goes first,
    // hence -1.
    EXPECT_EQ(priceDown.Compare({.Gold = 5, .Diamond = 1}, {.Gold = 5}), -1) << "more diamond comes first";

    Tabs().OpenPlayerInventoryMenu();
    RunFrames();
    UISortCardsWindow& sorter = *Hold().Self().GetInChildren<UISortCardsWindow>(Inactive::Include);
    std::vector<Ref<ShipItem>> items;
    // The items are given in mixed order, so that a sort that did nothing would show.
    for (const char* id : {"Armor_Serpent", "Cannon", "shield_moon_pearl", "Armor_Iron", "crossbow"})
        items.push_back(ShipItem::GetItemById(id));
    const auto idsOf = [&] {
        std::vector<std::string> ids;
        for (const Ref<ShipItem>& item : sorter.SortCards(items))
            ids.push_back(item->ID);
        return ids;
    };
    EXPECT_THAT(idsOf(), ElementsAre("Cannon", "crossbow", "Armor_Iron", "Armor_Serpent", "shield_moon_pearl"))
        << "with nothing chosen, by rarity and otherwise as given";

    sorter.PriceHighToggle->SetValue(true);
    EXPECT_THAT(idsOf(), ElementsAre("shield_moon_pearl", "Armor_Serpent", "Armor_Iron", "crossbow", "Cannon"));
    sorter.PriceHighToggle->SetValue(false);
    // Z to A is switched on and off again before A to Z is chosen, to catch a direction left
    // behind by the first toggle. The pearl shield then comes before the serpent armour, the
    // reverse of their ids, so the sort goes by the item's name and not its ID.
    sorter.NameHighToggle->SetValue(true);
    sorter.NameHighToggle->SetValue(false);
    sorter.NameLowToggle->SetValue(true);
    sorter.RareToggle->SetValue(true);
    sorter.LegendaryToggle->SetValue(true);
    EXPECT_THAT(idsOf(), ElementsAre("shield_moon_pearl", "Armor_Serpent"))
        << "A to Z stays ascending after Z to A was switched off, and only the chosen rarities remain";
}

TEST_F(Harbour, AMissionsHoldShowsNoTabsAndItsCloseRunsTheQueueOnce) {
    int shown = 0;
    // The mission's hold is opened from the HUD's queue, which stays busy until that hold is
    // closed. The counter is captured by reference and shows whether the queue ran the step again.
    InGameHUD::Instance->QueueMethod({Owner(),
                                      [&] {
                                          ++shown;
                                          Tabs().LoadInventoryWithItemsQueued({"crossbow", "crossbow", "Cannon"});
                                      }},
                                     false);
    RunSeconds(1);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(Hold().InventoryType, E_INVENTORY_TYPE::MISSION);
    // Two crossbows share one card: the hold lists kinds of item, not pieces.
    EXPECT_THAT(ShownIds(), ElementsAre("crossbow", "Cannon"));
    // The grid moves to 0 while the tabs are hidden and has to return to TabBarX on closing, or
    // the next ordinary menu would open out of place.
    EXPECT_EQ(Tabs().Grid->Self().LocalPosition().x, 0);
    EXPECT_FALSE(Tabs().ShipMenuButton->Self().IsActive());

    Tabs().OpenPlayerInventoryMenu();
    EXPECT_EQ(Hold().InventoryType, E_INVENTORY_TYPE::MISSION) << "the hold's tab waits";

    Tabs().CloseButton->Click();
    RunSeconds(1);
    EXPECT_FALSE(Tabs().Self().IsActive());
    EXPECT_EQ(Tabs().Grid->Self().LocalPosition().x, UIMenuTab::TabBarX);
    EXPECT_FALSE(InGameHUD::Instance->IsQueueBusy());
    EXPECT_FALSE(GameManager::GameIsPaused());
    // Closing a menu that is already closed must not advance the queue a second time.
    Tabs().Close();
    RunSeconds(1);
    EXPECT_EQ(shown, 1);
}

TEST_F(Harbour, TheShopNumbersItsCardsStandardFirstAndFreesTheSlotsWhenLeft) {
    // An id that matches no item is dropped, and each row is sorted separately. The numbering then
    // runs on across both rows: crossbow 0, Armor_Iron 1, Cannon 2, long_nine 3.
    Tabs().BuyItemsMenu->GenerateShopItems({"Armor_Iron", "crossbow", "nothing_at_all"}, {"long_nine", "Cannon"});
    EXPECT_THAT(Tabs().BuyItemsMenu->StandardItemNames, ElementsAre("crossbow", "Armor_Iron"));
    EXPECT_THAT(Tabs().BuyItemsMenu->SpecialItemNames, ElementsAre("Cannon", "long_nine"));
    Tabs().OpenBuyItemsMenu();
    RunFrames();

    std::vector<int> indexes;
    for (const Ref<UIBrinkoDragDropShopCard>& card :
         Tabs().BuyItemsMenu->Self().GetAllInChildren<UIBrinkoDragDropShopCard>())
        indexes.push_back(card->Index);
    EXPECT_THAT(indexes, ElementsAre(0, 1, 2, 3)) << "two of each row shown, the rest hidden";
    // The HUD's item slots lose their colliders while the shop is open. They belong to the HUD and
    // not to the menu, so closing has to switch them on again.
    for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
        EXPECT_FALSE(slot->Col2D->IsEnabled());

    Tabs().CloseButton->Click();
    RunSeconds(1);
    for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
        EXPECT_TRUE(slot->Col2D->IsEnabled()) << "leaving by the menu's close button frees the slots";
}

} // namespace
} // namespace skerrow
