#pragma once

#include "game/hud/cards/UIBrinkoDragDropCard.h"
#include "game/screens/inventory/InventoryType.h"

namespace skerrow {

class Label;
class UICraftingDropArea;
class UIDabloonDragDropArea;

/// A card of the harbour's item shop. It is never dragged: a click opens the shop at it.
class UIBrinkoDragDropShopCard : public UIBrinkoDragDropCard {
    REFLECTED(UIBrinkoDragDropShopCard);

public:
    Ref<Label> NameText;
    Ref<SceneObject> Grid;
    Ref<Label> GoldText;
    Ref<Label> EmeraldText;
    Ref<Label> SapphireText;
    Ref<Label> RubyText;
    Ref<Label> DiamondText;
    /// Its place in the shop's list.
    int Index = 0;

    void SetItem(const std::string& itemName, int index, E_INVENTORY_TYPE unused);
    using UIBrinkoDragDropCard::SetItem;
    void OnClick() override;

protected:
    void OnEnable() override;
    bool DetermineCanStartDrag() const override { return false; }
};

/// A card of the dabloon upgrade screen, laid on the upgrade slot, or on a ship's slot like any card.
class UIBrinkoDragDropDabloonMenu : public UIBrinkoDragDropCard {
    REFLECTED(UIBrinkoDragDropDabloonMenu);

protected:
    bool DetermineCanStartDrag() const override { return Item != nullptr; }
    void OnClone(SceneObject& source) override;
    void OnDragDropRelease(SceneObject* surface) override;
};

/// A card of the crafting screen, laid on the anvil. It can be lifted while the hold has more of its item than the
/// anvil holds.
class UIBrinkoDragDropCraftingCard : public UIBrinkoDragDrop {
    REFLECTED(UIBrinkoDragDropCraftingCard);

public:
    void SetItem(const std::string& itemId) override;
    void OnDragStart() override;

protected:
    void OnClone(SceneObject& source) override;
    void OnDragDropRelease(SceneObject* surface) override;
};

/// What an anvil place and the upgrade slot share: an item that is dragged off as a copy and put back by a drop.
class UIBrinkoDragDropPlacedItem : public UIBrinkoDragDrop {
    REFLECTED(UIBrinkoDragDropPlacedItem);

public:
    /// Shows the item, or an empty place for an id that names none.
    void SetItem(const std::string& itemId) override;
    void OnDragStart() override;

protected:
    void OnDragDropStart() override;
    void OnDragDropRelease(SceneObject* surface) override;
    /// Whether the surface is the place's own area or another place of it.
    virtual bool IsOwnArea(SceneObject& surface) const = 0;
    virtual void PutBack(const std::string& itemId) = 0;
    /// A drop on a ship's slot.
    virtual void DropOnSlot(UIBrinkoDragDropItem& /*slot*/) {}
};

/// An item lying on the anvil.
class UIBrinkoDragDropCraftingItem : public UIBrinkoDragDropPlacedItem {
    REFLECTED(UIBrinkoDragDropCraftingItem);

public:
    Ref<UICraftingDropArea> DropArea;

    void SetItem(UICraftingDropArea* area, const std::string& itemId);
    using UIBrinkoDragDropPlacedItem::SetItem;

protected:
    void OnClone(SceneObject& source) override;
    void OnDragDropStart() override;
    bool IsOwnArea(SceneObject& surface) const override;
    void PutBack(const std::string& itemId) override;
};

/// The item lying on the dabloon upgrade slot.
class UIBrinkoDragDropDabloonItem : public UIBrinkoDragDropPlacedItem {
    REFLECTED(UIBrinkoDragDropDabloonItem);

public:
    Ref<UIDabloonDragDropArea> DropArea;

    void SetItem(UIDabloonDragDropArea* area, const std::string& itemId);
    using UIBrinkoDragDropPlacedItem::SetItem;

protected:
    void OnClone(SceneObject& source) override;
    bool IsOwnArea(SceneObject& surface) const override;
    void PutBack(const std::string& itemId) override;
    void DropOnSlot(UIBrinkoDragDropItem& slot) override;
};

} // namespace skerrow
