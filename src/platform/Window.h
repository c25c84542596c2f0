#pragma once

#include "engine/render/Renderer.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace skerrow {

struct WindowOptions {
    std::string Title;
    /// In the desktop's units. Without one, the size suits the desktop.
    std::optional<glm::ivec2> Size;
    /// Covers the desktop without changing its resolution.
    bool Fullscreen = false;
    /// Needs no display and shows nothing.
    bool Offscreen = false;
};

/// A window with an OpenGL context and the renderer that draws into it. There can be one at a time.
class Window {
public:
    /// Throws std::runtime_error with one sentence for the player when there is no display or no OpenGL.
    explicit Window(const WindowOptions& options);

    /// Tells the Screen the window's size in real pixels. False while there is nothing to draw on.
    bool UpdateScreenSize();

    /// Draws the cameras and shows the result.
    void Present();

    Renderer& GetRenderer() { return *Drawing; }

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Video Subsystem;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> Handle;
    std::unique_ptr<void, void (*)(void*)> Context;
    std::optional<Renderer> Drawing;
};

} // namespace skerrow
