/*
 * Draws screenshots through one small hidden window, made on the first call and kept until exit.
 */
#include "platform/Screenshot.h"

#include "platform/Window.h"

namespace skerrow {

Renderer& OffscreenRenderer() {
    static Window window({.Title = "", .Size = glm::ivec2(16), .Offscreen = true});
    return window.GetRenderer();
}

Image TakeScreenshot() {
    return OffscreenRenderer().DrawToImage();
}

} // namespace skerrow
