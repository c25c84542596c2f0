/*
 * Sets up SDL's video, opens a window with an OpenGL ES context and draws the game into it. The
 * three are built in that order, since each needs the one before, and a failure at any of them
 * throws an error with a sentence meant for the player. Presenting first passes the current
 * drawable size to the Screen, then draws and swaps.
 */
#include "platform/Window.h"

#include "engine/render/Screen.h"
#include "platform/LaunchTimes.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace skerrow {
namespace {

// Call it straight after the SDL call that failed, since the message quotes SDL's latest error.
[[noreturn]] void FailWithoutOpenGl() {
    throw std::runtime_error(
        fmt::format("The game needs OpenGL ES 3.0, which this computer does not offer ({}).", SDL_GetError()));
}

/// 1280 by 720 on ordinary desktops; on small and very large ones, a 16:9 window that leaves a margin.
glm::ivec2 DefaultSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (desktop.w >= 1280 && desktop.h < 1300))
        return {1280, 720};
    // Four fifths of the largest 16:9 area: 3840 by 2160 gives a unit of 192 and a window of 3072
    // by 1728. The least unit, 20, gives 320 by 180.
    const int unit = std::max(std::min(desktop.w / 16, desktop.h / 9) * 4 / 5, 20);
    return {16 * unit, 9 * unit};
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    LaunchTimes::Mark("display");
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    glm::ivec2 size = options.Size ? glm::max(*options.Size, 1) : DefaultSize();
    if (options.Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager nobody would stretch the window.
        if (SDL_Rect desktop; SDL_GetDisplayBounds(0, &desktop) == 0)
            size = {desktop.w, desktop.h};
    }
    SDL_Window* window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window)
        FailWithoutOpenGl();
    return window;
}

} // namespace

Window::Video::Video(bool offscreen) {
    // Keeps SDL from catching SIGINT and SIGTERM itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool driverChosen = offscreen || SDL_getenv("SDL_VIDEODRIVER");
    // Without a Wayland display its library would only print its own complaint before the game's sentence.
    const bool onlyX = !driverChosen && !SDL_getenv("WAYLAND_DISPLAY");
    // The override priority is needed to win over a driver named in the environment.
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (onlyX)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (onlyX && !SDL_getenv("DISPLAY"))
            throw std::runtime_error("The game cannot open a window, because there is no display.");
        throw std::runtime_error(fmt::format("The game cannot open a window ({}).", SDL_GetError()));
    }

    // Left to itself SDL falls back to drawing off the screen, and the game would run unseen.
    if (!driverChosen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("The game cannot open a window, because there is no display.");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : Subsystem(options.Offscreen), Handle(OpenWindow(options), &SDL_DestroyWindow),
      Context(SDL_GL_CreateContext(Handle.get()), &SDL_GL_DeleteContext) {
    if (!Context)
        FailWithoutOpenGl();
    LaunchTimes::Mark("window");
    // Asks for swaps that wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    Drawing.emplace();
}

bool Window::UpdateScreenSize() {
    int width = 0;
    int height = 0;
    // Counted in pixels, which can be more than the window's own units on a high-density display.
    SDL_GL_GetDrawableSize(Handle.get(), &width, &height);
    Screen::Resize(width, height);
    return width > 0 && height > 0;
}

void Window::Present() {
    // The size may have changed since the last events were handled. A window without any area is
    // not drawn.
    if (!UpdateScreenSize())
        return;
    Drawing->DrawToWindow();
    SDL_GL_SwapWindow(Handle.get());
}

} // namespace skerrow
