/*
 * Decides which buttons the centred card gets and carries a trade from the click to the profile's
 * inventory. UpdateTransactionButton finds the item and ShowStripForMode sets the buttons for it.
 * A sale needs one confirmation. A purchase goes from PrePurchaseItemCheck through ConfirmPurchase
 * to PurchaseItem, with up to three windows on the way: for a ship without an active slot, for an
 * item limit and for the price. Only the last one's answer pays, after which OnPurchaseCallback
 * plays the effects and refreshes the cards.
 */
#include "game/screens/inventory/UIInventory.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/cards/BrinkoItemCard.h"
#include "game/items/ShipItem.h"
#include "game/menus/confirmations/UIConfirmationWindow.h"
#include "game/menus/modals/UIModalWindow.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/profile/PlayerProfile.h"
#include "game/screens/widgets/UITransactionButton.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

// Buying from the shop's stock and selling from the hold: the strip of buttons under the centred card, and its windows.
namespace skerrow {
namespace {

constexpr int ActiveSlotPictureSize = 245;

} // namespace

void UIInventory::UpdateTransactionButton() {
    // The inventory's events are subscribed to in OnCreate and stay so while the screen is closed,
    // so calls arrive here that have no strip to update.
    if (!IsLive())
        return;
    const auto deactivateBoth = [this] {
        if (SellButton)
            SellButton->Deactivate();
        if (PurchaseItemButton)
            PurchaseItemButton->Deactivate();
    };
    if (!PlayerProfile::LoadedProfile)
        return deactivateBoth();
    const Ref<BrinkoItemCard> card = GetCenteredBrinkoCard();
    if (!card || !card->Item()) {
        // With no item to trade, the purchase button is also hidden, not just made inactive.
        deactivateBoth();
        SetActiveIfPresent(PurchaseItemButton.Get(), false);
        return;
    }
    ShowStripForMode(*card->Item());
}

// Needs a loaded profile, which UpdateTransactionButton has checked. Each mode sets the sell,
// purchase and cancel buttons, on or off, because the mode before may have left them otherwise.
void UIInventory::ShowStripForMode(const ShipItem& item) {
    const Inventory& purse = PlayerProfile::LoadedProfile->PlayerInventory;
    switch (InventoryType) {
    case E_INVENTORY_TYPE::PREVIEW:
        SetActiveIfPresent(ButtonHoldGo, false);
        SetActiveIfPresent(SellButton.Get(), false);
        SetActiveIfPresent(PurchaseItemButton.Get(), false);
        SetActiveIfPresent(CancelButton.Get(), false);
        break;
    case E_INVENTORY_TYPE::BUY:
        SetActiveIfPresent(ButtonHoldGo, true);
        SetActiveIfPresent(GlowHolder, true);
        SetActiveIfPresent(SellButton.Get(), false);
        SetActiveIfPresent(PurchaseItemButton.Get(), true);
        SetActiveIfPresent(CancelButton.Get(), true);
        if (PurchaseItemButton) {
            PurchaseItemButton->Activate();
            // Missing gold is named before missing gems: a purse short of both reads NeedMoreGold,
            // and one short only of gems reads NeedMoreGems. The button stays active in either
            // case, and the price is checked again before paying.
            const bool hasGold = purse.HasEnoughGoldToPurchase(item.Cost);
            const std::string_view text = hasGold && purse.HasEnoughGemsToPurchase(item.Cost) ? "Purchase"
                                          : hasGold ? UITransactionButton::NeedMoreGems
                                                    : UITransactionButton::NeedMoreGold;
            if (Label* label = PurchaseItemButton->Self().GetInChildren<Label>(Inactive::Include))
                label->Text = std::string(text);
        }
        break;
    case E_INVENTORY_TYPE::MISSION:
        SetActiveIfPresent(ButtonHoldGo, false);
        SetActiveIfPresent(GlowHolder, true);
        SetActiveIfPresent(SellButton.Get(), true);
        SetActiveIfPresent(PurchaseItemButton.Get(), false);
        SetActiveIfPresent(CancelButton.Get(), false);
        // The sell button stays in view here but cannot be used.
        if (SellButton)
            SellButton->Deactivate();
        break;
    case E_INVENTORY_TYPE::SELL:
        SetActiveIfPresent(ButtonHoldGo, true);
        SetActiveIfPresent(GlowHolder, true);
        SetActiveIfPresent(SellButton.Get(), true);
        SetActiveIfPresent(PurchaseItemButton.Get(), false);
        SetActiveIfPresent(CancelButton.Get(), false);
        if (SellButton) {
            if (item.CanShowCost() && CanSellItem(item))
                SellButton->Activate();
            else
                SellButton->Deactivate();
        }
        break;
    }
}

void UIInventory::SellItem() {
    PlayButtonPush();
    const Ref<BrinkoItemCard> card = GetCenteredBrinkoCard();
    if (!card || !card->Item())
        return;
    const Ref<ShipItem> item = card->Item();
    // Asked again at the click, so that the rule does not rest on the button's state alone.
    if (!CanSellItem(*item)) {
        UIModalWindow::OpenWindow("This item cannot be sold!", true, true);
        return;
    }
    const Ref<Sprite> icon = card->ItemSprite();
    if (!icon)
        return;
    const Ref<UIConfirmationWindow> window =
        UIConfirmationWindow::OpenWindow(item->ItemName, *icon, item->SellCost(), false, E_DEDICATED_GAME_SFX::NONE);
    // The callback holds the item itself, so the sale concerns the one the window showed, even if
    // the carousel has moved on. One piece is sold, and the profile is tested again because the
    // answer comes later.
    if (window)
        window->OnWindow.Add(this, [item] {
            if (item && PlayerProfile::LoadedProfile)
                PlayerProfile::LoadedProfile->PlayerInventory.SellItem(item->ID, 1);
        });
}

void UIInventory::PrePurchaseItemCheck() {
    PlayButtonPush();
    // IsPurchasing covers the time from the click until PurchaseItem takes over, and
    // PurchaseWindow the time while the price is being confirmed.
    if (IsPurchasing || ModalWindows::IsOpen(PurchaseWindow))
        return;
    const Ref<BrinkoItemCard> card = GetCenteredBrinkoCard();
    if (!card || !card->Item())
        return;
    const Ref<ShipItem> item = card->Item();
    IsPurchasing = true;
    const Ref<Ship> ship = GameManager::GetPlayer();
    // An active item is of no use on a ship without a slot for it, so the player is asked first.
    // With one slot or more, or with no ship at all, the purchase goes straight on.
    if (item->ItemType == E_ITEM_TYPE::ACTIVE_ITEM && ship && ship->GetNumSlotsByType(E_SLOT_TYPE::ACTIVE) == 0) {
        const auto window = UIModalWindow_WithGraphic::OpenWindow(
            "Your current ship does not have an Active Item Slot.\nAre you sure you want to buy it?",
            "Item_Slot_Active", ActiveSlotPictureSize, ActiveSlotPictureSize,
            {this, [this, card, item] { ConfirmPurchase(card, item); }});
        // The window's callback continues the purchase. If no window came up, nobody would answer,
        // so the code falls through and continues by itself.
        if (window)
            return;
    }
    ConfirmPurchase(card, item);
}

void UIInventory::ConfirmPurchase(Ref<BrinkoItemCard> card, Ref<ShipItem> item) {
    StartRoutine(PurchaseItem(std::move(card), std::move(item)));
}

Routine UIInventory::PurchaseItem(Ref<BrinkoItemCard> card, Ref<ShipItem> item) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    IsPurchasing = false;
    // Tested after the two waits, as the profile may have been unloaded in the meantime.
    if (!card || !item || !PlayerProfile::LoadedProfile)
        co_return;
    const Ref<Sprite> icon = card->ItemSprite();
    if (!icon)
        co_return;
    // Runs either at once or later as the limit window's answer, when this routine has already
    // ended. It therefore holds its own references to the card, the item and the icon.
    const auto openConfirmation = [this, card, item, icon] {
        if (!icon || !item)
            return;
        PurchaseWindow = UIConfirmationWindow::OpenWindow(item->ItemName, *icon, item->Cost, true,
                                                          E_DEDICATED_GAME_SFX::PURCHASE_ITEM);
        if (PurchaseWindow)
            PurchaseWindow->OnWindow.Add(this, [this, card, item] {
                if (!item || !PlayerProfile::LoadedProfile)
                    return;
                // The purse never goes below zero, so a price it cannot pay would give the item for less.
                Inventory& purse = PlayerProfile::LoadedProfile->PlayerInventory;
                if (!purse.HasEnoughCurrencyToPurchase(item->Cost)) {
                    PlaySoundEffect(E_GAME_SFX::NOT_ENOUGH_MONEY);
                    return;
                }
                purse.PurchaseItem(item->ID, 1);
                // The shop may reopen this screen meanwhile; the routine must still let input back in.
                if (const Ref<GameManager> host = GameManager::Instance())
                    host->StartRoutine(OnPurchaseCallback(card, item->ID));
                else
                    StartRoutine(OnPurchaseCallback(card, item->ID));
            });
    };
    const Inventory& inventory = PlayerProfile::LoadedProfile->PlayerInventory;
    if (!inventory.ShouldAskForItemCountBeforePurchase(item.Get())) {
        openConfirmation();
        co_return;
    }
    // For an item named Cannon with a limit of 2, of which the player has 3, this reads "You can
    // only equip 2 Cannons. You already have 3 Cannon."
    const std::string text = fmt::format("You can only equip {0} {1}s. You already have {2} {3}.", item->MaxEquipCount,
                                         item->ItemName, inventory.GetTotalItemCount(item->ID), item->ItemName);
    if (const Ref<UIModalWindow> limit = UIModalWindow::OpenWindow(text, false, true))
        limit->OnWindowConfirmResult.Add(this, openConfirmation);
}

// Input is ignored from before the effects until the cards and the shop's stock are up to date, so
// the player cannot act on a card that is about to change. The events come after the effects,
// since they set the card up anew.
Routine UIInventory::OnPurchaseCallback(Ref<BrinkoItemCard> card, std::string itemID) {
    UiInput::IgnoreAll = true;
    if (card)
        co_await card->PlayUnlockEffects();
    Inventory::OnItemQtyUpdated.Raise(itemID);
    Inventory::OnItemNewUpdated.Raise(itemID);
    if (InGameHUD::Instance)
        InGameHUD::Instance->RemoveSpecialItemsFromShop(itemID);
    UiInput::IgnoreAll = false;
    co_await NextFrame();
}

} // namespace skerrow
