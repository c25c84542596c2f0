#pragma once

#include "engine/base/Math.h"
#include "engine/input/Key.h"

#include <string>

namespace skerrow {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger or a mouse button, from the frame it goes down to the frame it comes up.
struct Touch {
    /// From 0 for fingers; `LeftMouse`, `RightMouse` or `MiddleMouse` for the mouse.
    int Pointer = 0;
    TouchPhase Phase = TouchPhase::Canceled;
    /// Screen pixels, y up.
    Vec2 Position{};
    /// Movement since the last frame.
    Vec2 Delta{};

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

/// One step of text entry: typed text, or else an editing key.
struct Keystroke {
    std::string Text;
    Key Which = Key::None;
};

} // namespace skerrow
