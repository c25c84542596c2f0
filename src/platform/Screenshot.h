#pragma once

#include "engine/render/Image.h"

namespace skerrow {

/// Draws what the cameras see now, at the size of the Screen, without a window or a display:
///     TakeScreenshot().SavePng("harbour.png");
/// Throws std::runtime_error when OpenGL is not available.
Image TakeScreenshot();

} // namespace skerrow
