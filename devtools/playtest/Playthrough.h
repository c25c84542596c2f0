#pragma once

#include "devtools/playtest/script/Script.h"
#include "devtools/playtest/soak/FrameTimes.h"
#include "engine/base/DateTime.h"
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
    /// The script is refused if it does what a player cannot, and each restart's frame is reported.
    bool AsPlayer = false;
    /// A game started again takes the script up at this line, after the script's restart and return to sea. -1 plays
    /// it all.
    long TakeUpAt = -1;
    /// The process is killed at this frame, as a crash or a power cut would end it, or at the script's end if that
    /// comes first. 0 never.
    long KillAtFrame = 0;
    /// From this frame, at the first moment when the ship is under way and no menu is open, the script stops and
    /// this one takes over, to leave the game as a player would. 0 never.
    long QuitAtFrame = 0;
    Files::Path QuitScript;
    /// The calendar clock as the game starts, where a run takes up the time at which an earlier one ended. The first
    /// launch's fixed moment when empty.
    std::optional<DateTime> StartClock;
};

/// Thrown by a frame when the script gives way to the one that quits.
struct QuitMoment : std::exception {};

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
    /// Ends the process at once, as a crash would: nothing is closed or saved.
    [[noreturn]] void Kill() const;
    /// Prints the calendar clock as `clock: TEXT`, which `--clock` takes to start a later run at the same moment.
    static void PrintClock();
    /// The script that quits has taken over: no later frame gives way to it again, even one that comes to the quit's
    /// frame under way while it walks through the menus.
    void BeginQuit() { HasQuit = true; }
    /// What the script is doing, for the report of a kill or a quit.
    void SetDoing(std::string doing) { Doings = std::move(doing); }
    const std::string& Doing() const { return Doings; }
    /// The frames run so far, over every launch.
    long Frames() const { return static_cast<long>(Timings.Count()); }
    void Wait(double seconds);
    /// Runs frames until `obstacle` returns an empty text, and fails with its last text when the time is up. The time
    /// is the game's: the frames that `obstacle` runs itself count towards it as well as those run between its calls.
    void WaitOut(const std::function<std::string()>& obstacle, double seconds);

    /// These two take effect in the next frame.
    void SetKey(Key key, bool down);
    void SetGamepad(bool connected);
    /// These run the frames that the game needs to see them.
    void Press(Key key);
    void MoveMouse(Vec2 screenPoint);
    void SetMouseButton(bool down);
    void ClickAt(Vec2 screenPoint);
    /// Presses the mouse button at a point and runs no frame: the next frame sees the press, and the button is let go
    /// after it. A reflex that answers a window whatever the script is doing clicks so, to leave the script's frames
    /// as they are. Says whether it pressed: not while the button is held for a click or a drag of the script's own,
    /// nor while another such click is under way.
    bool ClickBetweenFrames(Vec2 screenPoint);
    /// Whether a click between frames has yet to reach the game whole, its press or its release still to be seen.
    bool IsClickingBetweenFrames() const { return Frames() < ClickSeenBy; }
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
    /// Runs the step after every frame from now on, in this launch and the later ones.
    void OnEveryFrame(std::function<void()> step) { FrameSteps.push_back(std::move(step)); }
    void FailOnErrors() const;
    int ErrorCount() const { return static_cast<int>(Errors.size()); }
    /// How long each frame so far took to run.
    const FrameTimes& FrameMilliseconds() const { return Timings; }
    /// How much of the processor each frame so far took. Unlike the time it took, this does not grow while other
    /// programs have the processor, but it leaves out waiting for the disk.
    const FrameTimes& FrameProcessorMilliseconds() const { return ProcessorTimings; }

private:
    void FinishClickBetweenFrames();

    Files::Path TemporaryFolder;
    std::vector<std::string> AllowedErrors;
    std::vector<std::string> Errors;
    std::vector<std::function<void()>> LaunchSteps;
    std::vector<std::function<void()>> FrameSteps;
    FrameTimes Timings;
    FrameTimes ProcessorTimings;
    Vec2 Mouse{0};
    /// The frames after which a click between frames is let go, and after which the game has seen it whole.
    long ReleaseAfter = -1;
    long ClickSeenBy = -1;
    /// Every step of game time so far, a frame of the game's or one with no game running.
    long Steps = 0;
    uint64_t Launches = 0;
    bool Running = false;
    bool HasGamepad = false;
    bool SkipsIntroduction = false;
    bool HasQuit = false;
    bool ButtonHeld = false;
    std::string Doings;
};

} // namespace skerrow::playtest
