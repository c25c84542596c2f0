#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Event.h"
#include "engine/ui/interaction/Draggable.h"
#include "game/ship/SlotData.h"

namespace skerrow {

class FloatVariable;
class HitBox;
class ShipItem;
class Sprite;

/// The interface's drag item as the game uses it: a left click can lift it and a second one put it down, and a lifted
/// copy is drawn by the drag camera.
class UIDragDropItem : public Draggable {
    REFLECTED(UIDragDropItem);

public:
    /// A left click lifts it; it then follows the mouse until the next click.
    bool clickToDrag = false;
    /// Only stamps the time of a press: holding starts no drag by itself.
    float pressAndHoldDelay = 1;

    void OnPress(bool isPressed) override;
    void OnClick() override;
    Draggable* StartDragging() override;

    /// While a click-to-drag is carried: any other button going down cancels it.
    void OnGlobalPress(SceneObject* pressed, bool state);
    /// While a click-to-drag is carried: puts it down on what was clicked.
    void OnGlobalClick(SceneObject* clicked);
    /// Lets drags on it scroll its row again, after a drop has put it down.
    void EnableDragScrollView();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDragDropRelease(SceneObject* surface) override;
    /// Puts the copy where the drag camera shows the point that the drag started from.
    void SetClonePosition(SceneObject& clone) override;
    /// The copy lies where the drag camera shows this world point.
    void PlaceOnDragCamera(SceneObject& clone, Vec3 reference) const;
    void OnDragDropEnd(SceneObject* surface) override;

    float mDragStartTime = 0;

private:
    void AttachGlobal();
    void DetachGlobal();

    bool AttachedGlobal = false;
    /// Set from a drop until the row may be scrolled by this item again.
    bool DragScrollViewPaused = false;
    uint64_t LiftFrame = 0;
    /// The frame of the last click that put a carried item down, which lifts nothing else.
    static inline uint64_t PutDownFrame = Resettable(PutDownFrame, UINT64_MAX);
};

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
