#pragma once

#include "engine/render/Screen.h"
#include "platform/FramePacer.h"
#include "platform/QualityFile.h"
#include "platform/SdlInput.h"
#include "platform/Window.h"

namespace skerrow {

/// Drives the engine from a window and the real clock, with sound if there is a device.
class GameLoop {
public:
    /// From here on SIGINT, SIGTERM and SIGHUP close the window. Throws as Window does.
    explicit GameLoop(const WindowOptions& options);

    /// Quits the engine, with the focus loss on which the game saves, however the loop ended.
    ~GameLoop();

    /// Runs frames until the window is closed or the game asks to quit.
    void Run();

    void AttachPipedGamepad(const std::string& path) { Devices.AttachPipedGamepad(path); }

private:
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void SetFocus(bool focused);
    /// Lets the display sleep, or keeps it awake, as the game last asked.
    void FollowSleepSetting();

    /// Sets off what is slow and needs no window, so that it is done by the time the window is open.
    struct HeadStart {
        HeadStart();
        /// Also when the window cannot be opened.
        ~HeadStart();
    };

    HeadStart Early;
    Window Display;
    SdlInput Devices;
    std::optional<QualityFile> KeptQuality;
    FramePacer Pacer;
    std::optional<Screen::Sleep> Sleeping;
};

} // namespace skerrow
