/*
 * Shows the stock of a harbour as two rows of cards and lets an advert renew it. GenerateShopItems
 * merely orders and stores the names; UpdateShopItems later turns the stored names into cards, so
 * new names show once it runs. OpenShop fills the rows, pauses the game and stops the HUD's slots
 * from taking clicks, which OnDisable and CloseMenu both undo for the slots. A reward advert leads
 * through RefreshShop to the current shop's ForceRefreshInventory and then to a new fill of the
 * rows.
 */
#include "game/screens/shop/UIBuyItemsMenu.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/UIBrinkoDragDropItem.h"
#include "game/hud/cards/UIBrinkoDragDropKinds.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/ads/BrinkoAdManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/world/volumes/ShopAccessVolume.h"

#include <algorithm>

namespace skerrow {
namespace {

/// The ids that name an item, cheapest first; of equal prices, the commoner first.
std::vector<std::string> Ordered(const std::vector<std::string>& ids) {
    // Ids without an item drop out here, so a row can hold fewer cards than the list had ids.
    std::vector<const ShipItem*> items;
    for (const std::string& id : ids)
        if (const ShipItem* item = ShipItem::GetItemById(id))
            items.push_back(item);
    // Price comes before rarity, the reverse of the order in ShopInventoryData: a rare item at 200
    // stands ahead of a common one at 300. Items equal in both keep the order they came in.
    std::ranges::stable_sort(items, [](const ShipItem* a, const ShipItem* b) {
        if (const int price = a->Cost.CompareTo(b->Cost))
            return price < 0;
        return a->ItemRarity < b->ItemRarity;
    });
    std::vector<std::string> ordered;
    for (const ShipItem* item : items)
        ordered.push_back(item->ID);
    return ordered;
}

// Does nothing without a HUD, and passes over empty slots.
void SetSlotCollidersOn(bool on) {
    if (InGameHUD::Instance)
        for (const Ref<UIBrinkoDragDropItem>& slot : InGameHUD::Instance->ItemSlots())
            if (slot)
                slot->ToggleCollider(on);
}

} // namespace

REFLECT(UIBuyItemsMenu, Component,
        FIELDS(StandardItemGrid, SpecialItemGrid, RefreshShopButton, EmptyNoticeGo, StockHeadingsGo),
        OPERATIONS(OpenShop, RefreshShopWithAd, RefreshShop, UpdateShopItems, CloseMenu));

void UIBuyItemsMenu::OnCreate() {
    if (RefreshShopButton)
        RefreshShopButton->Clicked.Set(this, &UIBuyItemsMenu::RefreshShopWithAd);
}

void UIBuyItemsMenu::OnEnable() {
    BrinkoAnalyticsManager::ScreenVisit("Shop");
    BrinkoAnalyticsManager::StoreOpened("Shop");
}

void UIBuyItemsMenu::OnDisable() {
    // However the page is left, the HUD's slots take clicks again.
    SetSlotCollidersOn(true);
}

void UIBuyItemsMenu::OnUpdate() {
    // Asked at every update, because an advert can finish loading while the page is open. Without
    // an advert manager the button counts as unavailable.
    if (RefreshShopButton)
        RefreshShopButton->SetAvailable(BrinkoAdManager::Instance && BrinkoAdManager::Instance->GetIsRewardAdLoaded());
}

void UIBuyItemsMenu::GenerateShopItems(const std::vector<std::string>& itemNames,
                                       const std::vector<std::string>& specialItems) {
    StandardItemNames = Ordered(itemNames);
    SpecialItemNames = Ordered(specialItems);
}

void UIBuyItemsMenu::OpenShop() {
    Self().SetActive(true);
    if (InGameHUD::Instance)
        InGameHUD::Instance->ToggleHudInfoState(false);
    UpdateShopItems();
    GameManager::TogglePause(true);
    SetSlotCollidersOn(false);
    // The tip speaks of the cards, so it waits for a visit that has some to show.
    if (PlayerProfile::LoadedProfile && !(StandardItemNames.empty() && SpecialItemNames.empty()))
        PlayerProfile::LoadedProfile->TryShowToolTip(ToolTipType::SHOP);
}

// Works from the stored names alone, so it can be called again whenever they change. Each part is
// optional, and a missing one is passed over.
void UIBuyItemsMenu::UpdateShopItems() {
    // With nothing for sale there is no stock to renew either.
    const bool empty = StandardItemNames.empty() && SpecialItemNames.empty();
    if (EmptyNoticeGo)
        EmptyNoticeGo->SetActive(empty);
    if (StockHeadingsGo)
        StockHeadingsGo->SetActive(!empty);
    if (RefreshShopButton)
        RefreshShopButton->Self().SetActive(!empty);
    if (StandardItemGrid)
        UpdateGridWithItems(*StandardItemGrid, StandardItemNames, true);
    if (SpecialItemGrid)
        UpdateGridWithItems(*SpecialItemGrid, SpecialItemNames, false);
}

void UIBuyItemsMenu::UpdateGridWithItems(skerrow::Grid& grid, const std::vector<std::string>& itemNames,
                                         bool isStandard) {
    grid.Self().SetActive(true);
    // The special row goes on counting where the standard names end: after 4 standard items its
    // cards are numbered 4, 5 and 6. The offset follows the names and not the number of cards in
    // the row.
    const int offset = isStandard ? 0 : CountOf(StandardItemNames);
    // Hidden cards are included, or those switched off by a shorter stock could not be used again.
    const std::vector<Ref<UIBrinkoDragDropShopCard>> cards =
        grid.Self().GetAllInChildren<UIBrinkoDragDropShopCard>(Inactive::Include);
    // The loop below runs over the cards, so the items beyond the last card are logged here and
    // not shown.
    if (CountOf(cards) < CountOf(itemNames))
        Log::Error("{0} has {1} slots but is trying to set {2} items", grid.Self().Name, CountOf(cards),
                   CountOf(itemNames));
    for (int i = 0; i < CountOf(cards); ++i) {
        UIBrinkoDragDropShopCard& card = *cards[i];
        if (i < CountOf(itemNames)) {
            card.Self().SetActive(true);
            card.SetItem(itemNames[i], offset + i, E_INVENTORY_TYPE::BUY);
        } else {
            // The item is cleared as well as the card hidden, because a spare card's number may
            // also belong to the other row. With 3 standard names and 4 cards, the spare card gets
            // 3, and so does the first special one.
            card.Item = nullptr;
            card.Index = offset + i;
            card.Self().SetActive(false);
        }
    }
    // Comes after the loop, so that the layout follows the cards that are now shown.
    grid.Reposition();
}

void UIBuyItemsMenu::RefreshShopWithAd() {
    PlayButtonPush();
    // The stock is renewed in the callback and not here, so a click alone changes nothing on the
    // shelves.
    if (BrinkoAdManager::Instance)
        BrinkoAdManager::Instance->StartShowRewardAd({this, &UIBuyItemsMenu::RefreshShop});
}

void UIBuyItemsMenu::RefreshShop() {
    // The shop is expected to hand its new names over before the rows are filled below. Away from
    // a shop, the names already stored are shown again.
    if (const Ref<GameManager> game = GameManager::Instance())
        if (ShopAccessVolume* shop = game->CurrentShop)
            shop->ForceRefreshInventory();
    UpdateShopItems();
}

void UIBuyItemsMenu::CloseMenu() {
    PlayButtonPush();
    SetSlotCollidersOn(true);
    // The profile is saved before the HUD closes the page, and even when there is no HUD.
    PlayerProfile::SaveProfile();
    if (InGameHUD::Instance)
        InGameHUD::Instance->CloseBuyItemsMenu();
}

} // namespace skerrow
