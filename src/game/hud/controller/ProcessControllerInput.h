#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class IHasControllerInput;
class ItemCard;
class Label;
class ShipItem;
class UIBrinkoDragDrop;

/// Carries items with a gamepad: Submit on a slot or on the centred card's button picks its item up, the focus leads
/// it from slot to slot, and Submit puts it down. The menu's carousel stands still meanwhile.
class ProcessControllerInput : public Component {
    REFLECTED(ProcessControllerInput);

public:
    /// Found below this object when it is made, hidden or not.
    Ref<IHasControllerInput> Target;
    std::string HorizontalAxis = "Horizontal Scroll Android";
    std::string VerticalAxis = "Vertical Scroll Android";

    /// The item that a gamepad carries, if any.
    static inline Ref<UIBrinkoDragDrop> ControllerMovingItem;
    /// In a development run, the carried item's parent and place, written over the screen while it is carried.
    static constexpr std::string_view CarryStatusTemplate = "UI/Debug/CarryStatus";
    Ref<Label> CarryStatus;

    SceneObject* ScaleCenteredCardButton() const;
    ItemCard* CenteredCard() const;
    Ref<ShipItem> CenteredItem() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    virtual void OnSubmit();

private:
    void PutDown(SceneObject& focus);
    /// Ends the carry over the surface, or over nothing.
    void Drop(SceneObject* surface);
    void PickUp(SceneObject& focus);
    /// A copy of the item that takes over from it, as a mouse drag's copy does.
    static UIBrinkoDragDrop& LiftCopy(UIBrinkoDragDrop& source);
    static void HangOver(UIBrinkoDragDrop& carried, const SceneObject& focus);
};

} // namespace skerrow
