#pragma once

#include "engine/render/Renderer.h"

namespace skerrow {

/// Draws what the cameras see now, at the size of the Screen, without a window or a display:
///     TakeScreenshot().SavePng("harbour.png");
/// Throws std::runtime_error when OpenGL is not available.
Image TakeScreenshot();

/// The renderer that takes the screenshots, made on first use.
Renderer& OffscreenRenderer();

} // namespace skerrow
