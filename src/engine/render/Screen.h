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

} // namespace skerrow::Screen
