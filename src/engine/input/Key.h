#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// Anything that can be pressed: a key (by its place on the keyboard), a gamepad button or trigger, or
/// one direction of a stick. The gamepad's members come last.
// clang-format off
ENUM(Key,
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Space, Enter, Escape, Tab, Backspace, Delete, Home, End, OtherKey,
    PadA, PadB, PadX, PadY, PadStart, PadBack, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
    DpadLeft, DpadRight, DpadUp, DpadDown,
    LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown,
    RightStickLeft, RightStickRight, RightStickUp, RightStickDown);
// clang-format on

constexpr int KeyCount = static_cast<int>(Key::RightStickDown) + 1;

constexpr bool IsOnGamepad(Key key) {
    return key >= Key::PadA;
}

} // namespace skerrow
