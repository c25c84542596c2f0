#pragma once

#include "engine/scene/Ref.h"

namespace skerrow {

class ItemCard;
class SceneObject;
class ShipItem;

/// A menu whose centred card a gamepad can scroll to and carry to an item slot (the inventory, the forge).
class IHasControllerInput {
public:
    virtual ~IHasControllerInput() = default;

    /// The button that swells the centred card; pressing Submit on it picks the card up.
    virtual SceneObject* ScaleCenteredCardButton() const = 0;
    /// Whether the carousel follows the stick: off while the gamepad carries a card.
    virtual bool CanScroll() const = 0;
    virtual void SetCanScroll(bool canScroll) = 0;
    /// Moves the carousel one card along: -1 or +1.
    virtual void OnScrollHorizontal(int step) = 0;
    /// Whether the centred card may be taken to a slot.
    virtual bool CanEquipItem() const = 0;
    virtual ItemCard* GetCenteredCard() const = 0;
    virtual Ref<ShipItem> GetCenteredItem() const = 0;
};

} // namespace skerrow
