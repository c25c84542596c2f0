#pragma once

#include "game/hud/cards/UIBrinkoDragDrop.h"

namespace skerrow {

class UIBrinkoDragDropItem;

/// The item icon of a card, dragged onto the HUD's slots to equip the item.
class UIBrinkoDragDropCard : public UIBrinkoDragDrop {
    REFLECTED(UIBrinkoDragDropCard);

public:
    /// Whether the item may go into the slot now: it can be equipped, the slot holds no mission's item, and the
    /// ship's limit for its class allows it. Tells the player why not.
    static bool PassesEquipRules(const ShipItem& item, const UIBrinkoDragDropItem& slot);

    void SetItem(const std::string& itemId) override;
    void DragEnd() override;
    void OnDragStart() override;
    void OnClick() override;

protected:
    void OnDragDropRelease(SceneObject* surface) override;
    virtual bool DetermineCanStartDrag() const;
    /// The rules of a drop on a slot. False when it was refused.
    bool DropOnSlot(SceneObject& surface);
};

/// A card's icon that tells the inventory when a drop changed what is equipped.
class UIBrinkoDragDropItemCard : public UIBrinkoDragDropCard {
    REFLECTED(UIBrinkoDragDropItemCard);

public:
    void OnDragStart() override;

protected:
    void OnClone(SceneObject& source) override;
    void OnDragDropMove(Vec2 delta) override;
    void OnDragDropRelease(SceneObject* surface) override;
};

} // namespace skerrow
