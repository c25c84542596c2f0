#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/data/Ranges.h"
#include "game/hud/controller/CardCarouselInput.h"
#include "game/screens/inventory/InventoryType.h"

namespace skerrow {

class BrinkoItemCard;
class Button;
class Grid;
class Panel;
class ShipItem;
class Sprite;
class UIConfirmationWindow;
class UIControllerScroll;
class UIInventoryTransactionButton;
class Widget;

/// The harbour's carousel of item cards, with a strip of buttons under the centred one. It looks through the
/// catalogue, buys from the item shop's stock, shows what a mission needs, and shows the player's own items, which are
/// sold here and equipped by dragging a card onto the HUD's slots.
class UIInventory : public Component, public CardCarouselInput {
    REFLECTED(UIInventory);

public:
    static inline Event<> OnInventoryOpened;
    static inline Event<> OnInventoryClosed;

    /// The strip under the buttons, narrow or wide.
    Ref<Sprite> TransactionBG;
    IntRange TransactionWidth{200, 1100};
    Ref<Widget> BG;
    Ref<Widget> BGBuyItems;
    /// The row of cards.
    Ref<skerrow::Grid> Grid;
    Ref<SceneObject> ButtonHoldGo;
    Ref<SceneObject> GlowHolder;
    Ref<UIInventoryTransactionButton> SellButton;
    Ref<UIInventoryTransactionButton> PurchaseItemButton;
    /// Leaves the buying back to the item shop.
    Ref<Button> CancelButton;
    /// The invisible button over the centred card, which keys and gamepads select.
    Ref<SceneObject> CenteredCardButton;
    Ref<skerrow::Panel> Panel;
    Ref<UIControllerScroll> ControllerScroll;
    /// Where the row stands: low while looking, high while buying or selling.
    float GridHeightLow = 47;
    float GridHeightHigh = 85;
    /// The card to centre on.
    int Idx = 0;
    /// False while a card is dragged.
    bool ShouldCenter = true;
    /// What it is open for. Stays until the next OpenInventory.
    E_INVENTORY_TYPE InventoryType = E_INVENTORY_TYPE::PREVIEW;

    void OpenInventory(int index, const std::vector<std::string>& items, E_INVENTORY_TYPE options, bool shouldSort);
    void SetBGTexture(bool buyItemsBG);
    /// 0.1 s later.
    void CenterOnCard(const std::string& id);
    void SortCards(bool focusOnFirst);
    const std::vector<Ref<ShipItem>>& VisibleItems() const { return Items; }
    /// Every card, shown or not, in the order of the row.
    const std::vector<Ref<BrinkoItemCard>>& AllCards() const { return Cards; }
    Ref<BrinkoItemCard> GetCenteredBrinkoCard() const;
    void SellItem();
    void PrePurchaseItemCheck();

    bool CanEquipItem() const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCards(int index);
    void CenterOnIndex();
    void FocusOnFirstCard();
    void OnCardCenteredCallback(SceneObject& centered);
    void OnCenteredFinishedCallback();
    void UpdateTransactionButton();
    void ShowStripForMode(const ShipItem& item);
    static bool CanSellItem(const ShipItem& item);
    void ConfirmPurchase(Ref<BrinkoItemCard> card, Ref<ShipItem> item);
    Routine PurchaseItem(Ref<BrinkoItemCard> card, Ref<ShipItem> item);
    Routine OnPurchaseCallback(Ref<BrinkoItemCard> card, std::string itemID);
    void UpdateCardGrid();
    void UpdateItemNewStatus(const std::string& itemID);
    void Deactivate();
    Routine DeactivateCallback();
    void OnDragStarted();
    void OnDragEnded();
    int ShownCardCount() const;

    std::vector<Ref<ShipItem>> Items;
    std::vector<Ref<BrinkoItemCard>> Cards;
    ObjectId PreviousCardID = 0;
    /// From the purchase button's click until its window has answered, so that a second click buys nothing more.
    bool IsPurchasing = false;
    Ref<UIConfirmationWindow> PurchaseWindow;
};

} // namespace skerrow
