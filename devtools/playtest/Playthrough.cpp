/*
 * Drives the game one physics step at a time, with a clock moved by hand and input posted as
 * device events. Waits, key presses, mouse moves and clicks all come down to `Frame`, which runs
 * the engine, then the pending mouse release, a requested quit and the registered frame steps.
 * Errors logged meanwhile are gathered by the log sink and thrown as a `Failure` from `Frame`,
 * `Start` or `Close`. The clock and the step count carry on from one launch to the next, and
 * between launches too.
 */
#include "devtools/playtest/Playthrough.h"

#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "platform/Screenshot.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>

namespace skerrow::playtest {
namespace {

constexpr int GamepadId = 0;
constexpr double ReachSeconds = 5;
constexpr DateTime::Parts FirstLaunch{.Year = 2030, .Month = 6, .Day = 3, .Hour = 12};

/// What this thread has spent of the processor.
std::chrono::duration<float, std::milli> ProcessorTime() {
    // Time that the thread spends blocked, and work done on other threads, is not counted.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

int FramesIn(double seconds) {
    // Rounds to the nearest step: were a step 0.02 s, 0.5 s would make 25 frames and 0.005 s none.
    return RoundToInt(seconds / Time::PhysicsStep);
}

} // namespace

Playthrough::Playthrough(Options options) : Settings(std::move(options)) {
    // Stays empty when the caller names a folder, so that the destructor deletes only what was
    // made here.
    if (Settings.DataFolder.empty())
        TemporaryFolder = Files::MakeTemporaryFolder("skerrow-playtest");
    Files::SetDataFolder(Settings.DataFolder.empty() ? TemporaryFolder : Settings.DataFolder);
    Clock::Set(Settings.StartClock.value_or(DateTime::Of(FirstLaunch)));
    // The sink only stores the error, so that nothing is thrown through the code that logs;
    // `FailOnErrors` throws it later. An error is let pass if it contains one of the allowed
    // texts.
    Log::SetSink([this](Log::Level level, std::string_view message) {
        const auto covers = [&](const std::string& allowed) { return ContainsText(message, allowed); };
        const bool fails = level == Log::Level::Error && std::ranges::none_of(AllowedErrors, covers);
        if (fails)
            Errors.emplace_back(message);
        if (fails || Settings.Verbose)
            fmt::print("[frame {}] {}\n", Timings.Count(), message);
    });
}

Playthrough::~Playthrough() {
    // The engine goes first, while the sink can still take its messages and its data folder
    // exists. The sink holds a pointer to this object, so it must be gone before the object is.
    Engine::Reset();
    Log::SetSink({});
    std::error_code ignored;
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(TemporaryFolder, ignored);
}

void Playthrough::Start(std::string_view scene) {
    if (Running)
        throw Failure("the game is running already");
    Running = true;
    // The launch number fills the bits above the lower 32, so each launch draws its own repeatable
    // numbers: with seed 7, launch 0 takes 7 and launch 1 takes 4294967303.
    Random = RandomStream(Settings.Seed + (Launches++ << 32));
    // The pad stays connected from launch to launch, so each new launch is told of it again.
    if (HasGamepad)
        SetGamepad(true);
    Input::BeginFrame();
    // A script that starts at sea stages a captain who has been shown round already; the first run's introduction
    // belongs to scripts that come through the menus.
    SkipsIntroduction = !scene.empty() && scene != "Consent";
    for (const auto& step : LaunchSteps)
        step();
    if (!scene.empty())
        Scene::LoadNow(scene);
    FailOnErrors();
    Frame();
}

void Playthrough::Close() {
    // Makes a second call harmless, and stops `Frame` from running the engine once the closing has
    // begun.
    if (!std::exchange(Running, false))
        return;
    const DateTime now = Clock::Now();
    const glm::ivec2 size = Screen::Size();
    Engine::Quit();
    // Quitting resets these too, but they belong to the world outside the game.
    Clock::Set(now);
    Screen::Resize(size.x, size.y);
    FailOnErrors();
}

void Playthrough::OnEveryLaunch(std::function<void()> step) {
    // A step added in mid-game also applies to the launch already running, not just to later ones.
    if (Running)
        step();
    LaunchSteps.push_back(std::move(step));
}

void Playthrough::Frame() {
    // Counted even while the game is closed, so that time passes and `WaitOut` can still run out.
    ++Steps;
    Clock::Advance(TimeSpan::Seconds(Time::PhysicsStep));
    if (!Running)
        return;
    const auto start = std::chrono::steady_clock::now();
    const auto processorStart = ProcessorTime();
    // Tried before and after the engine's frame, since the profile may be loaded in either place.
    // Clearing both flags at once makes this happen a single time per launch.
    if (SkipsIntroduction && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->ShouldShowTutorial = SkipsIntroduction = false;
    Engine::RunFrame(Time::PhysicsStep);
    if (SkipsIntroduction && PlayerProfile::LoadedProfile)
        PlayerProfile::LoadedProfile->ShouldShowTutorial = SkipsIntroduction = false;
    Timings.Add(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    ProcessorTimings.Add((ProcessorTime() - processorStart).count());
    FailOnErrors();
    if (Frames() == ReleaseAfter)
        Input::Post(device::PointerUp{LeftMouse, Mouse});
    if (Engine::IsQuitRequested())
        Close();
    // Goes by index and checks again each time round, because a step may close the game or add
    // further steps.
    for (size_t step = 0; Running && step < FrameSteps.size(); ++step)
        FrameSteps[step]();
    if (Settings.KillAtFrame > 0 && Frames() >= Settings.KillAtFrame)
        Kill();
    const bool underWay = GameManager::Instance() && !GameManager::GameIsPaused() &&
                          GameManager::Instance()->CurrentGameState == GameManager::GameState::RUNNING;
    // A paused game puts the moment off: with 500 asked for and a window open until 620, it comes
    // at 620. The exchange stands last, so that the flag is set only when the throw really
    // follows.
    if (Settings.QuitAtFrame > 0 && Frames() >= Settings.QuitAtFrame && underWay && !std::exchange(HasQuit, true))
        throw QuitMoment();
}

void Playthrough::Kill() const {
    PrintClock();
    fmt::print("killed at frame {} {}\n", Frames(), Doings);
    // SIGKILL leaves no chance to write out buffered text, so it is flushed first.
    std::fflush(stdout);
    std::raise(SIGKILL);
    std::abort();
}

void Playthrough::PrintClock() {
    fmt::print("clock: {}\n", Clock::Now().ToString());
}

void Playthrough::FailOnErrors() const {
    // The list is not emptied here, so after one error each later call fails too, naming the
    // first.
    if (!Errors.empty())
        throw Failure(fmt::format("the game logged an error: {}", Errors.front()));
    if (!Scene::UnreadableFile().empty())
        throw Failure(fmt::format("a scene could not be read: {}", Scene::UnreadableFile()));
}

void Playthrough::Wait(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames)
        Frame();
}

void Playthrough::WaitOut(const std::function<std::string()>& obstacle, double seconds) {
    // The deadline is in steps, so frames that the obstacle itself runs count towards it.
    const long end = Steps + FramesIn(seconds);
    for (;;) {
        std::string reason;
        try {
            reason = obstacle();
        } catch (const Missing& missing) {
            reason = missing.what();
        }
        // Looked at before the deadline, so that even a wait of zero seconds passes if nothing
        // stands in the way.
        if (reason.empty())
            return;
        if (Steps >= end)
            throw Failure(fmt::format("gave up after {:g} s: {}", seconds, reason));
        Frame();
    }
}

void Playthrough::SetKey(Key key, bool down) {
    if (IsOnGamepad(key) && !HasGamepad)
        throw Failure("no gamepad is connected");
    // Only posts the event; the game takes it in when a later frame runs.
    Input::Post(device::KeyMoved{key, down ? 1.f : 0.f, IsOnGamepad(key) ? GamepadId : device::Keyboard});
}

void Playthrough::SetGamepad(bool connected) {
    HasGamepad = connected;
    if (connected)
        Input::Post(device::GamepadConnected{GamepadId, "Scripted gamepad"});
    else
        Input::Post(device::GamepadDisconnected{GamepadId});
}

void Playthrough::Press(Key key) {
    for (bool down : {true, false}) {
        SetKey(key, down);
        Frame();
    }
}

void Playthrough::MoveMouse(Vec2 screenPoint) {
    // Must come before `Mouse` changes, since the pending release is posted at `Mouse` and would
    // land at the new place.
    FinishClickBetweenFrames();
    Mouse = screenPoint;
    Input::Post(device::PointerMoved{LeftMouse, Mouse});
    Frame();
}

void Playthrough::SetMouseButton(bool down) {
    FinishClickBetweenFrames();
    ButtonHeld = down;
    if (down)
        Input::Post(device::PointerDown{LeftMouse, Mouse});
    else
        Input::Post(device::PointerUp{LeftMouse, Mouse});
    Frame();
}

void Playthrough::ClickAt(Vec2 screenPoint) {
    Mouse = screenPoint;
    SetMouseButton(true);
    SetMouseButton(false);
}

bool Playthrough::ClickBetweenFrames(Vec2 screenPoint) {
    // Refuses while a button is down or an earlier click is unfinished; the caller may ask again
    // after a later frame.
    if (ButtonHeld || IsClickingBetweenFrames())
        return false;
    Mouse = screenPoint;
    Input::Post(device::PointerMoved{LeftMouse, Mouse});
    Input::Post(device::PointerDown{LeftMouse, Mouse});
    // With `Frames()` at 100, frame 101 sees the press, the release is posted at its end, and
    // frame 102 sees that.
    ReleaseAfter = Frames() + 1;
    ClickSeenBy = Frames() + 2;
    return true;
}

void Playthrough::FinishClickBetweenFrames() {
    // The hand finishes one click before it moves on, so that a press does not become a drag to another place.
    while (Running && IsClickingBetweenFrames())
        Frame();
}

void Playthrough::Drag(Vec2 from, Vec2 to) {
    constexpr int steps = 12;
    constexpr double pauseSeconds = 0.25;
    MoveMouse(from);
    SetMouseButton(true);
    // Each step has its own frame: from x 0 to 120 the pointer stops at 10, 20 and so on up to
    // 120, then rests before the release.
    for (int step = 1; step <= steps; ++step)
        MoveMouse(Lerp(from, to, static_cast<float>(step) / steps));
    Wait(pauseSeconds);
    SetMouseButton(false);
}

Vec2 Playthrough::Reach(const Word& thing) {
    Vec2 place;
    WaitOut(
        [&] {
            place = ClickablePlace(thing);
            return std::string();
        },
        ReachSeconds);
    return place;
}

void Playthrough::Click(const Word& thing) {
    MoveMouse(Reach(thing));
    // Looked up again, because the thing may have moved during the frame that the mouse move ran.
    ClickAt(Reach(thing));
}

void Playthrough::Screenshot(std::string_view name) const {
    const Files::Path file = Settings.ScreenshotFolder / fmt::format("{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    TakeScreenshot().SavePng(file);
    fmt::print("screenshot: {}\n", file.string());
}

// Swallows its own trouble, so that a failed screenshot does not take the place of the failure
// being reported.
void Playthrough::ScreenshotFailure() const {
    try {
        if (Running)
            Screenshot("failure");
    } catch (const std::exception& failure) {
        fmt::print("no screenshot: {}\n", failure.what());
    }
}

} // namespace skerrow::playtest
