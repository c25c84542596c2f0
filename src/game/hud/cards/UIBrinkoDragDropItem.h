#pragma once

#include "game/hud/cards/UIBrinkoDragDrop.h"

namespace skerrow {

class Ship;
class Sprite;
class UIDabloonDragDropArea;

/// One slot of the ship, on the HUD's slot bars. Dropping on it equips; lifting its item takes it off the ship, and
/// only a drop puts it back. Every change is saved.
class UIBrinkoDragDropItem : public UIBrinkoDragDrop {
    REFLECTED(UIBrinkoDragDropItem);

public:
    Ref<Sprite> GlowSprite;
    Ref<Sprite> CooldownSprite;
    /// Turns while a targeted item waits for a touch.
    Ref<SceneObject> TweenRotComp;
    /// The ready glow. Optional.
    Ref<Sprite> GlowBlinking;
    std::string EmptySlotSpriteName = "Item_Slot_Passive";
    /// Among the ship's slots of its type.
    int ItemIndex = 0;
    /// The slot that a carried copy was lifted from.
    Ref<UIBrinkoDragDropItem> OriginalSlot;
    /// The upgrade slot, while the dabloon upgrade screen is open.
    Ref<UIDabloonDragDropArea> DabloonDropArea;
    bool CanUseGlow = false;
    /// Whether equipping clears the item's new mark.
    bool CanUpdateItemState = true;

    /// The ship in play, or else the profile's next ship.
    static Ref<Ship> Player();

    /// Shows the item without saving anything.
    void InitializeSlot(ShipItem* item);
    /// Equips the item in this slot and saves; an empty id only empties the slot.
    void SetItem(const std::string& itemId) override;
    void ToggleCollider(bool state) { SetColliderState(state); }
    void SetCooldownPercent(float percent);
    void ShowCooldownProgress();
    void ToggleGlowSprite(bool state);
    void ToggleGlowBlink(bool state);
    void PlayRotation();
    void StopRotation();
    void DraggedOver(SceneObject& dragged) { OnDragOver(dragged); }
    void DraggedOut(SceneObject& dragged) { OnDragOut(dragged); }
    void SavePlayerEquippedItems();

    void DragStart() override;
    void DragEnd() override;
    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDragStart() override;
    void OnHover(bool isOver) override;
    void OnDragOver(SceneObject& dragged) override;
    void OnDragOut(SceneObject& dragged) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClone(SceneObject& source) override;
    void OnDragDropStart() override;
    void OnDragDropMove(Vec2 delta) override;
    void OnDragDropRelease(SceneObject* surface) override;

private:
    bool DetermineCanStartDrag() const;
    void ShowEmpty();
    void UpdatePlayerInventory();
    void ShowCooldown(bool shown, float fill);
    void DropOnSlot(UIBrinkoDragDropItem& slot);
    void DragAndDropDabloonMenu(SceneObject* surface);
};

} // namespace skerrow
