#pragma once

#include "engine/scene/Callback.h"
#include "game/hud/tutorial/GraphicWindowType.h"

namespace skerrow {

/// The window in which the first mate explains a topic with a picture.
class UIModalWindow_WithGraphic {
public:
    /// At once. False when the window does not open.
    static bool OpenWindow(E_GRAPHIC_WINDOW_TYPE, bool /*shouldPause*/, Callback<> /*onClosed*/, bool /*force*/) {
        return false; // PENDING: the window
    }

    /// A step of the HUD's queue of screens. False when the window does not open.
    static bool OpenWindowWithQueue(E_GRAPHIC_WINDOW_TYPE, bool /*shouldPause*/, Callback<> /*onClosed*/) {
        return false; // PENDING: the window
    }
};

} // namespace skerrow
