/*
 * Moves a target widget's shade, scale and sprite to the look of the button's state, and raises
 * Clicked. State is worked out afresh on each call, and Show applies it: by a share of the way in
 * late updates, or at once with a share of 1 on creation, disabling or a change of the disabled
 * look. ShownScale and ShownSprite hold what the button itself last applied, which lets it tell
 * its own changes from those of other code.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Sender.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"

namespace skerrow {

REFLECT(Button, Control,
        FIELDS(Clicked, Target, NormalSprite, HoverSprite, PressedSprite, DisabledSprite, NormalColor, HoverColor,
               PressedColor, DisabledColor, GreyWhenDisabled, HoverScale, PressedScale, FocusMark, LooksDisabled),
        OPERATIONS(Click, SetState, SetAvailable));

namespace {

constexpr float EaseRate = 24;

template <class T>
const T& ForState(ButtonState state, const T& normal, const T& hover, const T& pressed, const T& disabled) {
    // The order must match that of ButtonState. The result refers to one of the arguments, so with
    // literals it may be used only within the calling expression.
    return *std::array{&normal, &hover, &pressed, &disabled}[ToInt(state)];
}

} // namespace

void Button::OnCreate() {
    Control::OnCreate();
    if (!Target)
        Target = Self().Get<Widget>();
    // Must come before Show: ShowSprite takes an image that differs from ShownSprite for a new
    // normal sprite, and would overwrite a NormalSprite set in data.
    if (const auto* sprite = As<Sprite>(Target))
        ShownSprite = sprite->Image;
    if (NormalSprite.empty())
        NormalSprite = ShownSprite;
    Show(1);
}

ButtonState Button::State() const {
    if (LooksDisabled)
        return ButtonState::Disabled;
    if (!IsLive())
        return ButtonState::Normal;
    if (IsHeld)
        return ButtonState::Pressed;
    return UiInput::Hovered() == &Self() ? ButtonState::Hover : ButtonState::Normal;
}

void Button::SetState(ButtonState state) {
    const bool disabled = state == ButtonState::Disabled;
    if (std::exchange(LooksDisabled, disabled) != disabled && Self().IsActiveInScene())
        Show(1);
}

void Button::SetAvailable(bool available) {
    SetState(available ? ButtonState::Normal : ButtonState::Disabled);
    Self().GetOrAdd<HitBox>().SetEnabled(available);
}

void Button::Click() {
    if (IsEnabled())
        RaiseAs(Sender, this, Clicked);
}

void Button::OnLateUpdate() {
    // The share depends on elapsed time, so the pace is the same at any frame rate: a frame of
    // 1/60 s covers about 33% of what is left, and two of 1/120 s cover the same.
    Show(1 - std::exp(-EaseRate * Time::RealDelta()));
    if (FocusMark)
        FocusMark->SetActive(UiInput::IsUsingKeys() && UiInput::Focused() == &Self());
}

void Button::OnDisable() {
    // Otherwise a button disabled in mid-press would still look pressed when enabled again.
    IsHeld = false;
    Show(1);
}

void Button::Show(float share) {
    if (!Target)
        return;
    const ButtonState state = State();
    ShowSprite(state);
    Target->Shade = Lerp(Target->Shade, ForState(state, NormalColor, HoverColor, PressedColor, DisabledColor), share);
    Target->Greyed = GreyWhenDisabled && LooksDisabled && DisabledSprite.empty();

    const float scale = Lerp(ShownScale, ForState(state, 1.f, HoverScale, PressedScale, 1.f), share);
    // Multiplying by the ratio of new to old keeps whatever scale the target had: going from 1 to
    // 1.1 and back multiplies by 1.1 and then by 1/1.1. A scale of 0 is skipped, since the next
    // ratio would divide by it.
    if (scale != ShownScale && scale > 0)
        Target->Self().SetLocalScale(Target->Self().LocalScale() * (scale / std::exchange(ShownScale, scale)));
}

void Button::SetSpriteOfEveryState(const std::string& sprite) {
    NormalSprite = HoverSprite = PressedSprite = DisabledSprite = sprite;
    if (Sprite* face = Target ? Target->Self().Get<Sprite>() : Self().Get<Sprite>())
        face->Image = sprite;
}

void Button::ShowSprite(ButtonState state) {
    auto* sprite = As<Sprite>(Target);
    if (!sprite)
        return;
    // Whatever other code puts on the target is its normal look from then on.
    if (sprite->Image != ShownSprite)
        NormalSprite = sprite->Image;
    const std::string& wanted = ForState(state, NormalSprite, HoverSprite, PressedSprite, DisabledSprite);
    ShownSprite = wanted.empty() ? NormalSprite : wanted;
    sprite->Image = ShownSprite;
}

} // namespace skerrow
