#pragma once

#include "engine/scene/Component.h"
#include "game/ship/SlotData.h"

namespace skerrow {

class ShipItem;
class Sprite;

/// One slot of the ship, on the HUD.
// PENDING: everything but showing the item and its cooldown.
class UIBrinkoDragDropItem : public Component {
    REFLECTED(UIBrinkoDragDropItem);

public:
    Ref<Sprite> CooldownSprite;
    Ref<ShipItem> Item;
    SlotData SlotType;
    int ItemIndex = 0;

    void InitializeSlot(ShipItem* item);
    void ShowCooldownProgress();
    void ToggleDraggable(bool) {}
    void ToggleCollider(bool) {}
    void ToggleGlowSprite(bool) {}
    void SetToStartingSize() {}
    void SetToShopOpenedSize() {}
    void SetToInitSize() {}
    void SetColliderToStartingSize() {}
    void SetColliderToShopOpenedSize() {}
};

} // namespace skerrow
