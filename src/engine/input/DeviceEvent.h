#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <string>
#include <variant>

namespace skerrow {

/// Pointer ids of the mouse buttons. Fingers count from 0.
constexpr int LeftMouse = -1;
constexpr int RightMouse = -2;
constexpr int MiddleMouse = -3;

/// What devices report, whether they are real or scripted. Positions are screen pixels, y up.
namespace device {

constexpr int Keyboard = -1;

struct KeyMoved {
    Key Which = Key::None;
    /// From 0 (at rest) to 1 (fully down).
    float Amount = 0;
    /// `Keyboard`, or the id of a gamepad.
    int Device = Keyboard;
};

/// The keyboard's own repetition of a held key; only text entry sees it.
struct KeyRepeated {
    Key Which = Key::None;
};

struct TextTyped {
    std::string Text;
};

struct PointerDown {
    int Pointer = LeftMouse;
    Vec2 Position{};
};

/// The mouse moves as `LeftMouse`, whichever buttons are down.
struct PointerMoved {
    int Pointer = LeftMouse;
    Vec2 Position{};
};

struct PointerUp {
    int Pointer = LeftMouse;
    Vec2 Position{};
};

struct WheelTurned {
    /// Positive away from the player.
    float Notches = 0;
};

struct GamepadConnected {
    int Device = 0;
    std::string Name;
};

struct GamepadDisconnected {
    int Device = 0;
};

/// Lets go of every key and cancels every touch, since their releases will go to another window.
struct FocusLost {};

} // namespace device

using DeviceEvent = std::variant<device::KeyMoved, device::KeyRepeated, device::TextTyped, device::PointerDown,
                                 device::PointerMoved, device::PointerUp, device::WheelTurned, device::GamepadConnected,
                                 device::GamepadDisconnected, device::FocusLost>;

} // namespace skerrow
