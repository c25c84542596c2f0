#pragma once

#include "engine/ui/interaction/Control.h"

namespace skerrow {

/// Turns the player's ship while it is held.
class UIShipTurnButton : public Control {
    REFLECTED(UIShipTurnButton);

public:
    /// The hint on how to steer, which goes at the first press of anything.
    Ref<SceneObject> WheelGO;
    /// 1 is to starboard.
    int direction = 0;

    void ShowWheelGO() { WheelGO->SetActive(true); }
    void HideWheelGO() { WheelGO->SetActive(false); }
    void OnPress(bool isPressed) override;
    /// Whether a finger or the pointer holds it down.
    bool IsHeld() const { return IsHold; }

protected:
    void OnUpdate() override;
    /// A hidden button never hears of its release.
    void OnDisable() override { IsHold = KeySteers = false; }

private:
    bool IsHold = false;
    bool KeySteers = false;
};

} // namespace skerrow
