#pragma once

#include "engine/scene/Event.h"
#include "game/hud/cards/UIDragDropItem.h"
#include "game/ship/SlotData.h"

namespace skerrow {

class FloatVariable;
class HitBox;
class ShipItem;
class Sprite;

/// What every card and slot icon that carries one item has: its icon, its hit box and its sizes.
class UIBrinkoDragDrop : public UIDragDropItem {
    REFLECTED(UIBrinkoDragDrop);

public:
    /// Raised for any drag item.
    static inline Event<> OnDragStarted;
    static inline Event<> OnDragEnded;

    Ref<Sprite> Icon;
    Ref<FloatVariable> ShopOpenedSize;
    Ref<FloatVariable> InitSize;
    Ref<FloatVariable> DraggingSize;
    Ref<FloatVariable> DraggedOverSize;
    /// A height; the width is always 125.
    Ref<FloatVariable> ShopOpenedColliderSize;
    /// Empty for an empty slot.
    Ref<ShipItem> Item;
    SlotData Slot;
    Ref<HitBox> Col2D;
    Vec3 StartingSize{1};
    Vec2 StartingColliderSize{96, 96};

    bool IsDragging() const { return mDragging; }

    /// An empty id empties it.
    virtual void SetItem(const std::string& itemId) = 0;
    virtual bool DoItemTypesMatch(const SlotData& toCompare) const { return Slot == toCompare; }
    /// Marks it carried, for the controller, without moving it.
    virtual void DragStart();
    virtual void DragEnd();
    /// Only the item's own loadout decides while the ship has it on.
    virtual void ToggleDraggable(bool isDragable);
    virtual void SetColliderState(bool state);
    virtual void SetSprite(const std::string& spriteName);
    virtual void SetAlpha(float alpha);
    virtual void SetColliderSize(Vec2 size, Vec2 offset);

    void SetToStartingSize();
    void SetToShopOpenedSize();
    void SetToInitSize();
    void SetToDraggingSize();
    void SetToDraggedOverSize();
    void SetColliderToStartingSize();
    void SetColliderToShopOpenedSize();
    void SetCloneProperties(SceneObject& source);

    // What the controller drives without a pointer.
    void ControllerDragDropStart();
    void ControllerReleasedOn(SceneObject* surface);
    void OnControllerMove(Vec2 delta);

protected:
    void OnCreate() override;
    void SetClonePosition(SceneObject& clone) override;
    void OnDragDropStart() override;
    void OnDragDropRelease(SceneObject* surface) override;
    void OnDragDropEnd(SceneObject* surface) override;
    void SetScale(const Ref<FloatVariable>& size);
    /// What a card of any kind shows for an id: the item, its slot type and its icon. An empty id is a fault.
    void ShowCardItem(const std::string& itemId);
    /// What a carried copy of a card takes from the card it was lifted from, which a template copy leaves out.
    void TakeCardItemFrom(const UIBrinkoDragDrop& card);

    Ref<UIDragDropItem> DragDropComponent;
};

} // namespace skerrow
