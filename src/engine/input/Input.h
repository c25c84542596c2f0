#pragma once

#include "engine/input/DeviceEvent.h"
#include "engine/input/Touch.h"
#include "engine/scene/Event.h"

#include <span>
#include <string_view>
#include <vector>

/// What the player is doing this frame. Actions are named in content/settings/bindings.yaml;
/// asking for one that is not there throws.
namespace skerrow::Input {

/// From -1 to 1, right and up positive, without smoothing.
float Axis(std::string_view action);
bool Held(std::string_view action);
/// True only in the frame the button went down.
bool Pressed(std::string_view action);
/// True only in the frame the button came up.
bool Released(std::string_view action);

/// One key whatever it is bound to, for debugging aids.
bool Pressed(Key key);
/// A key, gamepad button, mouse button or finger went down, even if the UI used it.
bool AnyPressed();
/// The left mouse button or a finger went down.
bool PointerPressed();
/// The last key, button or finger to go down was on a gamepad, so that hints should name its buttons.
bool GamepadLast();
/// Raised as a frame begins whose events changed `GamepadLast`, with its new value, so that whatever names keys can
/// wait for it rather than ask every frame.
inline Event<bool> OnGamepadLastChanged;

/// Fingers and the left mouse button, oldest first, including those lifted this frame.
std::span<const Touch> Touches();
/// `Touches` and the other mouse buttons.
std::span<const Touch> Pointers();
/// Where the mouse or the last finger was seen, in screen pixels.
Vec2 PointerPosition();
Vec2 MouseDelta();
/// Notches turned this frame, positive away from the player.
float Wheel();

/// A keyboard is not a gamepad.
std::vector<std::string> GamepadNames();

/// Hides the keys now holding `action` from every action, until they are let go.
void Consume(std::string_view action);
/// Like `Consume`, but `action` itself still sees them.
void Claim(std::string_view action);

/// During text entry the keyboard gives keystrokes and drives no actions.
void SetTextEntry(bool on);
bool IsTextEntry();
std::span<const Keystroke> Keystrokes();

/// Queues an event for the next frame. A press and its release never fall into the same frame, so the
/// quickest tap is still seen.
void Post(DeviceEvent event);
/// Applies the queued events. The engine calls it at the start of each frame.
void BeginFrame();

} // namespace skerrow::Input
