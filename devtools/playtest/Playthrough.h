#pragma once

#include "devtools/playtest/script/Script.h"
#include "devtools/playtest/soak/FrameTimes.h"
#include "engine/base/Files.h"
#include "engine/input/DeviceEvent.h"

#include <functional>

namespace skerrow::playtest {

/// Every frame is one step of game time.
inline constexpr long FramesPerSecond = 60;

struct Options {
    std::string Scene = "Consent";
    uint64_t Seed = 1;
    /// A temporary one when empty.
    Files::Path DataFolder;
    Files::Path ScreenshotFolder = "build/screenshots";
    /// Where the files that a script names are looked for.
    Files::Path ScriptFolder;
    bool Verbose = false;
};

/// The running game, and the hands of whoever plays it. Whatever runs frames throws Failure at a logged error.
class Playthrough {
public:
    explicit Playthrough(Options options);
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;
    ~Playthrough();

    const Options Settings;

    /// Launches the game into a scene; with an empty name, into none.
    void Start(std::string_view scene);
    /// Closes the game as its window's close button would.
    void Close();
    bool IsRunning() const { return Running; }

    void Frame();
    void Wait(double seconds);
    /// Runs frames until `obstacle` returns an empty text, and fails with its last text when the time is up.
    void WaitOut(const std::function<std::string()>& obstacle, double seconds);

    /// These two take effect in the next frame.
    void SetKey(Key key, bool down);
    void SetGamepad(bool connected);
    /// These run the frames that the game needs to see them.
    void Press(Key key);
    void MoveMouse(Vec2 screenPoint);
    void SetMouseButton(bool down);
    void ClickAt(Vec2 screenPoint);
    /// Presses the mouse button at one point, moves it to the other in even steps, and lets go after a moment there.
    void Drag(Vec2 from, Vec2 to);
    /// Clicks a thing, named as in a script, once it is there and uncovered.
    void Click(const Word& thing);
    /// Waits until the thing could be clicked, and gives the place.
    Vec2 Reach(const Word& thing);

    void Screenshot(std::string_view name) const;
    /// Saves "failure" if there is anything to see and a way to draw it.
    void ScreenshotFailure() const;
    void AllowError(std::string text) { AllowedErrors.push_back(std::move(text)); }
    /// Runs the step now, if the game is running, and at every later launch before the scene loads.
    void OnEveryLaunch(std::function<void()> step);
    void FailOnErrors() const;
    int ErrorCount() const { return static_cast<int>(Errors.size()); }
    /// How long each frame so far took to run.
    const FrameTimes& FrameMilliseconds() const { return Timings; }
    /// How much of the processor each frame so far took. Unlike the time it took, this does not grow while other
    /// programs have the processor, but it leaves out waiting for the disk.
    const FrameTimes& FrameProcessorMilliseconds() const { return ProcessorTimings; }

private:
    Files::Path TemporaryFolder;
    std::vector<std::string> AllowedErrors;
    std::vector<std::string> Errors;
    std::vector<std::function<void()>> LaunchSteps;
    FrameTimes Timings;
    FrameTimes ProcessorTimings;
    Vec2 Mouse{0};
    uint64_t Launches = 0;
    bool Running = false;
    bool HasGamepad = false;
    bool SkipsIntroduction = false;
};

} // namespace skerrow::playtest
