/*
 * Answers what the player is doing by reading one shared set of devices through the current
 * bindings. Events are posted at any time but show only once the frame begins, so answers hold
 * still during a frame except where keys are consumed or claimed. Spans returned here point into
 * the device state and are good until the next frame begins.
 */
#include "engine/input/Input.h"

#include "engine/base/Statics.h"
#include "engine/input/Bindings.h"
#include "engine/input/Devices.h"
#include "engine/scene/Engine.h"

#include <algorithm>

namespace skerrow::Input {
namespace {

Devices devices;
// Resetting also drops queued events and the listeners for gamepad changes.
const ResetHook forgetDevices([] {
    devices = {};
    OnGamepadLastChanged.Clear();
});

const FrameSystem readDevices("Devices", Phase::Input, BeginFrame);

struct Reading {
    float Amount = 0;
    bool Down = false;
    bool WasDown = false;
};

/// Several keys on one action act as one: a second key adds no press while the first is held.
Reading Read(const std::vector<Key>& keys, std::string_view action) {
    Reading reading;
    for (Key which : keys) {
        const Devices::KeyState& key = devices[which];
        // A hidden key is left out entirely, WasDown included, so it gives neither a hold nor a
        // press nor a release.
        if (key.Hidden && key.ClaimedBy != action)
            continue;
        reading.Amount = std::max(reading.Amount, key.Amount);
        // With two keys held, letting go of one leaves Down set, so no release is reported until
        // both are up.
        reading.Down |= key.Down;
        reading.WasDown |= key.WasDown;
    }
    return reading;
}

Reading ReadButton(std::string_view action) {
    // Only the positive side is read, so asking whether an axis is held tells of that side alone.
    return Read(Bindings::Current().Of(action).Positive, action);
}

void Hide(std::string_view action, std::string_view exceptFrom) {
    const Binding& binding = Bindings::Current().Of(action);
    for (const auto* side : {&binding.Negative, &binding.Positive}) {
        for (Key which : *side) {
            // Keys that are up are left alone, so their next press is seen as usual. A later call
            // replaces an earlier claim on the same key.
            if (Devices::KeyState& key = devices[which]; key.Down) {
                key.Hidden = true;
                key.ClaimedBy = exceptFrom;
            }
        }
    }
}

} // namespace

float Axis(std::string_view action) {
    const Binding& binding = Bindings::Current().Of(action);
    // Opposite sides cancel: 0.8 against 0.3 gives 0.5, and two full keys give 0.
    return Read(binding.Positive, action).Amount - Read(binding.Negative, action).Amount;
}

bool Held(std::string_view action) {
    return ReadButton(action).Down;
}

bool Pressed(std::string_view action) {
    const Reading button = ReadButton(action);
    return button.Down && !button.WasDown;
}

bool Released(std::string_view action) {
    const Reading button = ReadButton(action);
    return button.WasDown && !button.Down;
}

bool Pressed(Key which) {
    const Devices::KeyState& key = devices[which];
    // A claimed key counts as hidden here too, since no action is asking.
    return key.Down && !key.WasDown && !key.Hidden;
}

bool AnyPressed() {
    return devices.AnyPressed;
}

bool GamepadLast() {
    return devices.GamepadLast;
}

bool PointerPressed() {
    return std::ranges::any_of(Touches(), [](const Touch& touch) { return touch.Phase == TouchPhase::Began; });
}

std::span<const Touch> Touches() {
    // This relies on touches being a prefix of the list.
    const auto end = std::ranges::find_if(devices.Pointers, [](const Touch& t) { return t.Pointer < LeftMouse; });
    return {devices.Pointers.begin(), end};
}

std::span<const Touch> Pointers() {
    return devices.Pointers;
}

Vec2 PointerPosition() {
    return devices.PointerPosition;
}

Vec2 MouseDelta() {
    return devices.MouseDelta;
}

float Wheel() {
    return devices.Wheel;
}

std::vector<std::string> GamepadNames() {
    std::vector<std::string> names;
    for (const auto& [id, name] : devices.Gamepads)
        names.push_back(name);
    return names;
}

void Consume(std::string_view action) {
    Hide(action, {});
}

void Claim(std::string_view action) {
    Hide(action, action);
}

void SetTextEntry(bool on) {
    // Only presses applied from now on are affected. A key pressed during text entry stays hidden
    // after it ends, until it is let go.
    devices.TextEntry = on;
}

bool IsTextEntry() {
    return devices.TextEntry;
}

std::span<const Keystroke> Keystrokes() {
    return devices.Keystrokes;
}

void Post(DeviceEvent event) {
    devices.Post(std::move(event));
}

void BeginFrame() {
    const bool gamepadWasLast = devices.GamepadLast;
    devices.BeginFrame();
    // Comparing after all events raises this at most once a frame, and not at all if the device
    // changed and changed back.
    if (devices.GamepadLast != gamepadWasLast)
        OnGamepadLastChanged.Raise(devices.GamepadLast);
}

} // namespace skerrow::Input
