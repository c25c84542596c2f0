#include "game/hud/buttons/UIShipTurnButton.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "game/core/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(UIShipTurnButton, Control, FIELDS(WheelGO, direction), OPERATIONS(ShowWheelGO, HideWheelGO));

void UIShipTurnButton::OnPress(bool isPressed) {
    HideWheelGO();
    IsHold = isPressed;
}

void UIShipTurnButton::OnUpdate() {
    if (GameManager::GameIsPaused())
        return;
    if (Input::AnyPressed())
        HideWheelGO();
    if (const Ref<Ship> ship = GameManager::GetPlayer(); ship && IsHold)
        ship->Turn(direction);
}

} // namespace skerrow
