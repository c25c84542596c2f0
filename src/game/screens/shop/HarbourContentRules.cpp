/*
 * Checks the content behind the harbour menus, so that a missing reference or a row too short is
 * reported with the object at fault. Each rule is a constant that pairs a title with a lambda; the
 * lambda walks the assets or scene objects it is given and passes a condition, a place and a
 * message to Expect. The rules do not build on one another, so their order is free. Their limits
 * mirror what ShopInventoryData draws and what UIBuyItemsMenu can show, and have to move with
 * those.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/hud/UIMenuTab.h"
#include "game/hud/cards/BrinkoItemCard.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/items/ShipItem.h"
#include "game/screens/inventory/UIInventory.h"
#include "game/screens/shop/ShopInventoryData.h"
#include "game/screens/shop/UIBuyItemsMenu.h"
#include "game/screens/widgets/UICardWindow.h"
#include "game/world/volumes/ShopAccessVolume.h"

#include <map>
#include <set>

namespace skerrow {
namespace {

/// The shop's rows are never grown, so a stock must fit them.
constexpr int LeastStandardCards = 4;
// These two least counts equal the high ends of the default ranges in ShopInventoryData, 4
// standard and 3 special items. A range raised beyond them needs longer rows, since UIBuyItemsMenu
// shows no more items than a row has cards.
constexpr int LeastSpecialCards = 3;
/// The special draw of the highest levels takes two rarities, and a stock must still be found after the standard one.
constexpr int LeastStockPerRarity = 7;

// Hidden cards count too, because the shop switches off those it has no item for. A missing grid
// counts as 0, so the caller's own message reports it.
int ShopCardsIn(const Grid* grid) {
    return grid ? static_cast<int>(grid->Self().GetAllInChildren<UIBrinkoDragDropShopCard>(Inactive::Include).size())
                : 0;
}

const ContentRule tabMenuIsWired("Harbour tab menu", [](ContentCheck& check) {
    for (const Ref<UIMenuTab>& menu : check.All<UIMenuTab>()) {
        // One flag covers the whole set, so a menu with several gaps fails once, and the message
        // names the set and not the gap.
        const bool wired = menu->MenuHolder && menu->Grid && menu->ShipMenu && menu->BuyItemsMenu &&
                           menu->InventoryMenu && menu->ServicesMenu && menu->ShopMenu && menu->ShipMenuButton &&
                           menu->ShopMenuButton && menu->InventoryMenuButton && menu->ServicesButton &&
                           menu->BackButton && menu->CloseButton && menu->NewItemCountSprite && menu->NewItemCountText;
        check.Expect(wired, *menu, "needs its holder, tab bar, five page templates, six buttons and the badge");
    }
});

const ContentRule holdHasACardForEveryItem("Inventory cards", [](ContentCheck& check) {
    int ownable = 0;
    // The comparison adds 1 for an item that can be owned and 0 for a consumable: 50 items with 6
    // consumables need 44 cards.
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        ownable += item->ItemType != E_ITEM_TYPE::CONSUMABLE;
    for (const Ref<UIInventory>& inventory : check.All<UIInventory>()) {
        // A stage that stands in for the hold deals a few cards of its own.
        if (!inventory->Grid)
            continue;
        const auto cards = inventory->Grid->Self().GetAllInChildren<BrinkoItemCard>(Inactive::Include);
        check.Expect(static_cast<int>(cards.size()) >= ownable, *inventory,
                     fmt::format("has {} cards for {} items that can be owned; the rest could never be seen, "
                                 "equipped or sold",
                                 cards.size(), ownable));
        check.Expect(inventory->SellButton && inventory->PurchaseItemButton && inventory->CancelButton &&
                         inventory->TransactionBG && inventory->CenteredCardButton,
                     *inventory, "needs its sell, purchase and cancel buttons, its strip and its centred-card button");
    }
});

const ContentRule shopRowsHoldAStock("Item shop", [](ContentCheck& check) {
    for (const Ref<UIBuyItemsMenu>& shop : check.All<UIBuyItemsMenu>()) {
        check.Expect(ShopCardsIn(shop->StandardItemGrid) >= LeastStandardCards, *shop,
                     fmt::format("its standard row needs at least {} shop cards", LeastStandardCards));
        check.Expect(ShopCardsIn(shop->SpecialItemGrid) >= LeastSpecialCards, *shop,
                     fmt::format("its special row needs at least {} shop cards", LeastSpecialCards));
    }
    // Counts what the shops can draw, by rarity. The filter must stay the same as the one in
    // ShopInventoryData::GenerateItems, or the count would promise items that no draw can find.
    std::map<E_ITEM_RARITY, int> stock;
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item->CanBeChestReward && item->ItemType != E_ITEM_TYPE::CONSUMABLE)
            ++stock[item->ItemRarity];
    // The rarities are listed here and not taken from the map, so that one without a single item
    // is still checked; the lookup then gives 0. The least of 7 covers a standard draw of 4 and a
    // special draw of 3 from the same rarity.
    for (const E_ITEM_RARITY rarity :
         {E_ITEM_RARITY::COMMON, E_ITEM_RARITY::UNCOMMON, E_ITEM_RARITY::RARE, E_ITEM_RARITY::LEGENDARY})
        check.Expect(stock[rarity] >= LeastStockPerRarity, "Items/",
                     fmt::format("the shops draw {} items from {}, which has only {} that can be had and are no "
                                 "consumable",
                                 LeastStockPerRarity, EnumName(rarity), stock[rarity]));
});

const ContentRule stocksLastAWhile("Shop stock", [](ContentCheck& check) {
    for (const Ref<ShopInventoryData>& stock : check.All<ShopInventoryData>()) {
        // A renewal sets the next date to now plus the duration, so a duration of zero would be
        // due again at once.
        check.Expect(stock->StandardDuration.GetTime() > TimeSpan() && stock->SpecialDuration.GetTime() > TimeSpan(),
                     *stock, "needs both a standard and a special duration, or its stock is drawn at every visit");
        // Equal ends pass, as does 0 to 0; 4 to 3 and -1 to 2 fail.
        for (const IntRange* range : {&stock->NumStandardItems, &stock->NumSpecialItems})
            check.Expect(range->RangeStart >= 0 && range->RangeStart <= range->RangeEnd, *stock,
                         "a number of items runs from a low end to a high end, neither below 0");
    }
});

const ContentRule everyHarbourKeepsItsOwnStock("Harbour stocks", [](ContentCheck& check) {
    const SceneObject* world = check.ExpectResource<SceneObject>("Sea/World");
    if (!world)
        return;
    // Harbours are compared by the address of their stock, because the drawn lists are kept in the
    // asset itself. The first harbour to name a stock passes and each later one is reported, so
    // three that share one give two failures.
    std::set<const ShopInventoryData*> stocks;
    for (const Ref<ShopAccessVolume>& shop : world->GetAllInChildren<ShopAccessVolume>(Inactive::Include))
        if (check.Expect(shop->ShopInventory != nullptr, *shop, "needs a stock to sell"))
            check.Expect(stocks.insert(shop->ShopInventory.Get()).second, *shop,
                         "shares its stock with another harbour, whose sales would empty its shelves");
});

const ContentRule cardWindowShowsACard("Card window", [](ContentCheck& check) {
    if (const UICardWindow* window = check.ExpectResource<UICardWindow>(UICardWindow::TemplatePath))
        check.Expect(window->CardSpawnTransform && window->CardTemplate && window->Self().GetInChildren<Button>(),
                     *window, "needs a place for the card, the card's template and a button that closes it");
});

} // namespace
} // namespace skerrow
