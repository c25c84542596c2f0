/*
 * Writes the key's or the gamepad's name on a cap, following the device used last.
 */
#include "game/hud/buttons/UIKeyHint.h"

#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace skerrow {

REFLECT(UIKeyHint, Component, FIELDS(Keys, Pad));

void UIKeyHint::OnCreate() {
    Text = Self().GetInChildren<Label>(Inactive::Include);
    Cap = Self().Get<Widget>();
    // A cap that is not on show catches up as it comes back.
    Input::OnGamepadLastChanged.Add(this, [this](bool gamepad) {
        if (IsLive())
            Show(gamepad);
    });
}

void UIKeyHint::OnEnable() {
    // Forgetting the last state makes the following Show write even if the device is unchanged.
    ShowsGamepad.reset();
    Show(Input::GamepadLast());
}

void UIKeyHint::Show(bool gamepad) {
    if (std::exchange(ShowsGamepad, gamepad) == gamepad)
        return;
    const std::string& name = gamepad ? Pad : Keys;
    if (Text)
        Text->Text = name;
    // Hidden by alpha alone, so the object stays active and a later change of device can bring it
    // back.
    if (Cap)
        Cap->Alpha = name.empty() ? 0.f : 1.f;
}

} // namespace skerrow
