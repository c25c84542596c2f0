#include "game/hud/buttons/UIShipTurnButton.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(UIShipTurnButton, Control, FIELDS(WheelGO, direction), OPERATIONS(ShowWheelGO, HideWheelGO));

void UIShipTurnButton::OnPress(bool isPressed) {
    HideWheelGO();
    IsHold = isPressed;
}

void UIShipTurnButton::OnUpdate() {
    // The face goes in while the keys steer this way too, so that a keyboard player sees what the keys do.
    const bool keySteers = !GameManager::GameIsPaused() && Input::Axis("Horizontal") * direction > 0.5f;
    if (keySteers != KeySteers) {
        KeySteers = keySteers;
        if (Button* button = Self().Get<Button>(); button && !IsHold)
            button->OnPress(keySteers);
    }
    if (GameManager::GameIsPaused())
        return;
    if (Input::AnyPressed())
        HideWheelGO();
    if (const Ref<Ship> ship = GameManager::GetPlayer(); ship && IsHold)
        ship->Turn(direction);
}

} // namespace skerrow
