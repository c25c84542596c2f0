#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/TimedActions.h"
#include "game/ship/SlotData.h"

namespace skerrow {

class FloatVariable;
class Ship;
class ShipItem;
class Sprite;
class UIBrinkoDragDropItem;

/// The ship's slots of one type, laid out by the grid on this object. The bar grows and moves while the inventory is
/// open, so that cards can be dropped on it.
class UIItemSlots : public Component {
    REFLECTED(UIItemSlots);

public:
    /// The width of a cell in each situation.
    struct GridSize {
        RECORD(GridSize);

        Ref<FloatVariable> DefaultGridSize;
        Ref<FloatVariable> ShopOpenedGridSize;
        /// While a card of this type is dragged.
        Ref<FloatVariable> InitGridSize;
        /// While it is over a slot.
        Ref<FloatVariable> ItemDragGridSize;
    };

    Ref<UIBrinkoDragDropItem> DragSlot;
    /// The placeholder that the introduction shows.
    Ref<SceneObject> TutorialDragSlot;
    SlotData SlotType;
    GridSize GridSizeInfo;
    Ref<Sprite> GlowBG;
    /// Where the bar stands while the inventory is open. Optional.
    Ref<Sprite> GhostBG;

    /// Raised once a bar has made its slots anew or shown the ship's loadout on them again, so that what lives on a
    /// slot can find its place.
    static inline Event<> OnItemSlotsLaidOut;

    /// In the order of the ship's slots.
    const std::vector<Ref<UIBrinkoDragDropItem>>& GetItemSlots() const { return ItemSlots; }
    void SpawnItemSlots();
    void RefreshItemSlots();
    void ShopToggled(bool open, bool canInteract);
    void ToggleItemsDraggable(bool state);
    void ShopInRange();
    void TickItemCooldown();
    void ShowItemCooldowns();
    void DisableAllItemRangeIndicators();
    void AddKeyNavigation();
    void RemoveKeyNavigation();
    void SpawnTutorialSlots();
    void DestroyTutorialSlots();

protected:
    void OnCreate() override;
    /// For a card of this bar's type.
    virtual void OnDragStart(bool dragging) = 0;
    void ResizeForDrag(bool dragging);

private:
    void StandOnGhost();
    void FollowWindowOnGhost(bool follow);
    void ListenToDrags();
    /// One entry for each slot, empty ones included.
    std::vector<Ref<ShipItem>> Loadout() const;
    void LayOut(const FloatVariable& cellWidth);

    std::vector<Ref<UIBrinkoDragDropItem>> ItemSlots;
    /// Local, so that it still holds after the window is resized.
    Vec3 StartPosition{0};
    /// While the shop or the hold is open the bar stands on its ghost, and follows it when the window changes shape:
    /// the bar's own anchors keep its place at sea, which would carry it off a narrower window.
    bool OnGhost = false;
    Ref<Ship> Player;
    TimedAction ItemCooldownEvent;
};

/// A bar that, without slots, shows its ghost during a drag.
class UIItemSlots_Active : public UIItemSlots {
    REFLECTED(UIItemSlots_Active);

protected:
    void OnDragStart(bool dragging) override;
};

/// A bar that glows during a drag.
class UIItemSlots_Passive : public UIItemSlots {
    REFLECTED(UIItemSlots_Passive);

protected:
    void OnDragStart(bool dragging) override;
};

/// Marks the object that holds the bars.
class UIItemBar : public Component {
    REFLECTED(UIItemBar);
};

} // namespace skerrow
