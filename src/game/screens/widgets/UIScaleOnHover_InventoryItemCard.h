#pragma once

#include "engine/ui/interaction/Control.h"

namespace skerrow {

class IHasControllerInput;

/// Sits on the invisible button over a carousel's centred card. While a gamepad's focus rests on that button, the
/// card's icon swells, so that the player sees which card Submit will pick up.
class UIScaleOnHover_InventoryItemCard : public Control {
    REFLECTED(UIScaleOnHover_InventoryItemCard);

public:
    Vec3 DefaultScale{1};
    Vec3 HoveredScale{1.25f};
    /// The carousel above, found on first use.
    Ref<IHasControllerInput> Target;

    /// The icon of the centred card, or nothing.
    Ref<SceneObject> CurrentTargetToScale();
    void OnHover(bool isOver) override;
    /// Gives this button the keys' focus and swells the card centred under it now: a button that had the focus already
    /// hears no new hover when the carousel brings another card under it.
    void TakeFocus();
    void OnPress(bool) override {}

protected:
    void OnDisable() override;
};

} // namespace skerrow
