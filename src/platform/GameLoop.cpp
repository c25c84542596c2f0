/*
 * Runs the game against the real clock. Each pass of the loop waits until a frame is due, hands
 * SDL's events to the input devices and then to the loop itself, and has the engine run the frame.
 * The loop does not draw the frame itself: a system registered for the Draw phase presents the
 * window through a pointer that the constructor sets and the destructor clears. Without focus the
 * loop still handles events but runs no frames.
 */
#include "platform/GameLoop.h"

#include "engine/audio/Speakers.h"
#include "engine/render/Quality.h"
#include "engine/render/recipes/Model.h"
#include "engine/render/sea/WavePattern.h"
#include "engine/scene/Engine.h"
#include "platform/DeviceFigures.h"
#include "platform/LaunchTimes.h"
#include "platform/services/Desktop.h"
#include "platform/services/Notifications.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace skerrow {
namespace {

using Duration = std::chrono::duration<double>;

/// Without focus nothing runs, and signals are looked for this often.
constexpr int IdleMilliseconds = 100;

// The signal handler only sets this flag, as little else is allowed there. Run looks at it once a
// pass.
volatile std::sig_atomic_t Signalled = 0;
Window* Shown = nullptr;

void PresentFrame() {
    if (!Shown)
        return;
    // Ends the "update" stage of the first frame; once that frame is shown, further marks are
    // ignored.
    LaunchTimes::Mark("update");
    Shown->Present();
    LaunchTimes::FrameShown();
}

const FrameSystem Presentation("Window", Phase::Draw, &PresentFrame, 1);

double Now() {
    return Duration(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

GameLoop::HeadStart::HeadStart() {
    Speakers::OpenInBackground();
    PaintWavePatternAhead();
    LoadModelsAhead();
}

// Members go in reverse order, so this runs after Display is gone. If Display throws, ~GameLoop
// does not run, and this is what closes the speakers.
GameLoop::HeadStart::~HeadStart() {
    FinishModelsAhead();
    Speakers::Close();
}

GameLoop::GameLoop(const WindowOptions& options) : Display(options) {
    LaunchTimes::Mark("renderer");
    Signalled = 0;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { Signalled = 1; });
    Display.UpdateScreenSize();
    Quality::SetSoftwareRendered(Display.GetRenderer().IsSoftware());
    ThisDevice = DeviceFigures::Measure(Quality::IsSoftwareRendered());
    // Must follow SetSoftwareRendered, because QualityFile's constructor asks for it. Hence the
    // optional, which puts off construction until here.
    KeptQuality.emplace();
    Desktop::Connect();
    Shown = &Display;
    Engine::SetFramesShown(true);
}

GameLoop::~GameLoop() {
    Shown = nullptr;
    Engine::SetFramesShown(false);
    Engine::Quit();
    Speakers::Close();
}

void GameLoop::Run() {
    Pacer.Restart(Now());
    while (!Signalled && !Engine::IsQuitRequested()) {
        // Passing null leaves the event in the queue for HandleEvents, and the timeout lets a
        // signal be noticed.
        if (Engine::HasFocus())
            std::this_thread::sleep_for(Duration(Pacer.TimeUntilFrame(Now(), Engine::FrameRateLimit())));
        else
            SDL_WaitEventTimeout(nullptr, IdleMilliseconds);

        HandleEvents();
        Notifications::DeliverDue();
        // Asked again, because the events just handled may have changed the focus.
        if (!Engine::HasFocus())
            continue;
        Engine::RunFrame(Pacer.BeginFrame(Now(), Engine::FrameRateLimit()));
        Devices.Sync();
        KeptQuality->SaveIfChanged();
        FollowSleepSetting();
    }
}

void GameLoop::FollowSleepSetting() {
    const Screen::Sleep wanted = Screen::SleepSetting();
    // Sleeping starts out empty, so the first call always reaches SDL.
    if (Sleeping == wanted)
        return;
    Sleeping = wanted;
    if (wanted == Screen::Sleep::Never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void GameLoop::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Devices.Handle(event);
        Handle(event);
    }
    Display.UpdateScreenSize();
}

void GameLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Engine::RequestQuit();
    case SDL_APP_WILLENTERBACKGROUND: return SetFocus(false);
    case SDL_APP_DIDENTERFOREGROUND: return SetFocus(true);
    case SDL_WINDOWEVENT: break;
    default: return;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocus(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocus(true);
    case SDL_WINDOWEVENT_EXPOSED:
        // No frame will come to repaint the window while it lacks focus.
        if (!Engine::HasFocus())
            Display.Present();
    }
}

void GameLoop::SetFocus(bool focused) {
    if (focused == Engine::HasFocus())
        return;
    Engine::SetFocus(focused);
    Pacer.Restart(Now());
}

} // namespace skerrow
