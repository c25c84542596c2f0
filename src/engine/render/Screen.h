#pragma once

#include "engine/base/Math.h"

/// The surface that cameras draw on. Screen positions are in real pixels from the bottom left corner, y up.
namespace skerrow::Screen {

/// 1280 by 720 until a window says otherwise, and never less than 1.
int Width();
int Height();
Vec2 Size();
float Aspect();

/// Called by the window, or by a tool that has none. A size without area is ignored.
void Resize(int width, int height);

/// Whether the display may dim and sleep while the game runs, as the system's own setting has it, or never. A game
/// steered by a gamepad sends the system no sign of life, so the window keeps it awake unless told otherwise.
enum class Sleep { AsTheSystemSays, Never };

Sleep SleepSetting();
/// The window follows it from its next frame.
void SetSleep(Sleep setting);

} // namespace skerrow::Screen
