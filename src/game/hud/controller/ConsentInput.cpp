/*
 * Moves a gamepad's choice through a screen's controls and scrolls its text. A new choice comes
 * from the stick polled in OnUpdate, from a focus change that UiInput reports, or from
 * SetSelected, and all three go through Choose, which keeps CurrentSelected, the scale and the
 * focus together. The first two restart CurrentTimer, which spaces out the steps of a held stick.
 * With no controller connected none of them moves the choice.
 */
#include "game/hud/controller/ConsentInput.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/Navigable.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/statics/Menus.h"

namespace skerrow {

REFLECT(ConsentInput, Component,
        FIELDS(SelectedScale, MaxTimer, FirstSelected, Glow, ConfirmButton, ScrollbarGo, VerticalAxis),
        OPERATIONS(SetSelected));

namespace {

/// A full push of the stick scrolls the text by this share of its length each frame.
constexpr float ScrollPerFrame = 0.001f;

/// A control that cannot be used is no stop.
Navigable* Usable(SceneObject* object) {
    if (!object || !IsReachable(object))
        return nullptr;
    const auto* button = object->Get<Button>();
    if (button && (!button->IsEnabled() || button->State() == ButtonState::Disabled))
        return nullptr;
    return object->Get<Navigable>();
}

} // namespace

void ConsentInput::OnCreate() {
    UiInput::OnFocusChanged.Add(this, &ConsentInput::FollowFocus);
}

// The interface's own arrows take the stick's push when they move the focus: the choice follows them.
void ConsentInput::FollowFocus(SceneObject* focus) {
    if (!IsEnabled() || !Self().IsActiveInScene() || !BrinkoStatics::IsControllerConnected())
        return;
    if (Navigable* moved = focus ? focus->Get<Navigable>() : nullptr;
        moved && CurrentSelected && moved != CurrentSelected.Get()) {
        // The timer restarts below because the same push is still held: without that, OnUpdate
        // could step a second time for it.
        Choose(*moved);
        CurrentTimer = MaxTimer;
    }
}

void ConsentInput::OnFirstFrame() {
    if (!BrinkoStatics::IsControllerConnected() || !FirstSelected)
        return;
    FirstSelected->Self().SetLocalScale(Vec3(SelectedScale));
    UiInput::SetHovered(&FirstSelected->Self());
    // FollowFocus ignores focus changes until a choice exists, so this is what switches it on.
    CurrentSelected = FirstSelected;
}

void ConsentInput::OnUpdate() {
    if (!BrinkoStatics::IsControllerConnected())
        return;
    // A positive axis lowers the value: from 0.5 a full push gives 0.499 in one frame.
    if (ScrollbarGo && ScrollbarGo->Self().IsActiveInScene())
        ScrollbarGo->SetValue(Clamp(ScrollbarGo->GetValue() - Input::Axis(VerticalAxis) * ScrollPerFrame, 0, 1));
    if (Glow && ConfirmButton)
        Glow->SetLocalScale(ConfirmButton->LocalScale());
    // A focus that was lost goes back to the current choice.
    if (!UiInput::Focused() && CurrentSelected)
        UiInput::SetHovered(&CurrentSelected->Self());
    // Runs on while the stick rests and starts below zero, so the first push steps at once.
    CurrentTimer -= Time::Delta();
    if (const float push = Input::Axis("Vertical"); push != 0 && CurrentTimer <= 0)
        ProcessInput(push);
}

void ConsentInput::ProcessInput(float push) {
    Log::Info("{}", push);
    if (!CurrentSelected)
        return;
    const bool up = push > 0;
    Navigable* next = Usable(CurrentSelected->Neighbour(up ? Key::Up : Key::Down));
    if (next)
        Log::Info("{}{}", up ? "Up: " : "Down: ", next->Self().Name);
    // The timer is left alone here, so a held stick tries again on the next frame.
    if (!next)
        return;
    Choose(*next);
    CurrentTimer = MaxTimer;
}

void ConsentInput::SetSelected(Navigable* selected) {
    if (selected && BrinkoStatics::IsControllerConnected())
        Choose(*selected);
}

void ConsentInput::Choose(Navigable& next) {
    if (CurrentSelected && CurrentSelected.Get() != &next)
        CurrentSelected->Self().SetLocalScale(Vec3(1));
    // Stored before the focus moves: if SetHovered reports the change, FollowFocus finds the
    // choice already made and does not call Choose again.
    CurrentSelected = &next;
    next.Self().SetLocalScale(Vec3(SelectedScale));
    UiInput::SetHovered(&next.Self());
}

} // namespace skerrow
