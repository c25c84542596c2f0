#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/interaction/Control.h"

namespace skerrow {

ENUM(ButtonState, Normal, Hover, Pressed, Disabled);

/// Raises an event when clicked, and shows hover, press and focus. Three things are separate: a disabled component
/// raises nothing, a disabled hit box lets the pointer through, and the Disabled look changes only the look.
class Button : public Control {
    REFLECTED(Button);

public:
    /// `Clicked.Set(this, &Menu::Close)` replaces all handlers.
    Event<> Clicked;

    /// The widget that shows the looks, along with all below it; this object's own when empty.
    Ref<Widget> Target;
    /// For a target that is a sprite. An empty one means the normal sprite, which starts as the target's own.
    std::string NormalSprite, HoverSprite, PressedSprite, DisabledSprite;
    /// These become the target's shade.
    Color NormalColor{1, 1, 1, 1};
    Color HoverColor{1.12f, 1.12f, 1.12f, 1};
    Color PressedColor{0.8f, 0.8f, 0.8f, 1};
    Color DisabledColor{0.8f, 0.8f, 0.8f, 1};
    bool GreyWhenDisabled = true;
    /// Of the target's object. Leave both at 1 if anything else scales it.
    float HoverScale = 1;
    float PressedScale = 1;
    /// Active while keys or a gamepad have the focus here.
    Ref<SceneObject> FocusMark;

    /// The button whose handlers are running, if any.
    static Ref<Button> Current() { return Sender; }

    ButtonState State() const;
    /// Disabled lasts until another state is set. Hover and Pressed follow the pointer, and here mean Normal.
    void SetState(ButtonState state);
    /// Sets the look and the hit box together.
    void SetAvailable(bool available);
    /// One sprite for every state, shown on the target at once.
    void SetSpriteOfEveryState(const std::string& sprite);
    /// Runs the handlers if the component is enabled.
    void Click();

    void OnPress(bool isPressed) override { IsHeld = isPressed; }
    void OnClick() override { Click(); }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    /// Moves the look a share of the way to that of the state.
    void Show(float share);
    void ShowSprite(ButtonState state);

    static inline Ref<Button> Sender;

    bool LooksDisabled = false;
    bool IsHeld = false;
    float ShownScale = 1;
    std::string ShownSprite;
};

} // namespace skerrow
