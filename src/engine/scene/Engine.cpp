/*
 * Runs the game a frame at a time: it advances the clock, then calls systems, component passes,
 * delayed calls and routines in a fixed order, with as many physics steps in between as the
 * elapsed time asks for. Systems enter themselves in a sorted map, from which RunSystems picks
 * those of one phase. Quit delivers the last hooks and then calls Reset, which empties the scene
 * and puts the registered statics back.
 */
#include "engine/scene/Engine.h"

#include "engine/base/Statics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/UpdateLists.h"

#include <map>

namespace skerrow {
namespace {

using Pass = UpdateLists::Pass;
using Queue = Scheduler::Queue;
using SystemKey = std::tuple<Phase, int, std::string_view>;

/// A frame that is a hair short of a step still gets one, so that sixty frames give sixty steps.
constexpr double StepTolerance = 1e-6;

struct LoopState {
    double UnsteppedTime = 0;
    int FrameRateLimit = 60;
    bool Focused = true;
    bool QuitRequested = false;
};

LoopState Loop = Resettable(Loop);
/// Set by the driver, not by the game, so a fresh game keeps it.
bool ShowingFrames = false;

// A local static is made on first use, so a FrameSystem at namespace scope in another source can
// register before this one's globals are set up. The key holds only a view of the name, whose text
// must therefore outlive the map.
std::map<SystemKey, void (*)()>& Systems() {
    static std::map<SystemKey, void (*)()> systems;
    return systems;
}

void RunSystems(Phase phase) {
    for (const auto& [key, run] : Systems())
        if (std::get<Phase>(key) == phase)
            Guarded(nullptr, run);
}

void AdvanceClock(float realSeconds) {
    Time::Reading& time = Time::Current;
    ++time.Frame;
    // After a long stall game time falls behind real time instead of leaping ahead, and a negative
    // reading counts as zero.
    time.RealDelta = Clamp(realSeconds, 0, Time::LongestFrame);
    time.Delta = time.RealDelta * time.Scale;
    time.RealNow += time.RealDelta;
    time.Now += time.Delta;
}

} // namespace

FrameSystem::FrameSystem(std::string_view name, Phase phase, void (*run)(), int order) {
    // If phase, order and name are all taken already, emplace keeps the first system and ignores
    // this one.
    Systems().emplace(SystemKey(phase, order, name), run);
}

void Engine::RunFrame(float realSeconds) {
    if (!Loop.Focused)
        return;
    AdvanceClock(realSeconds);
    RunSystems(Phase::Input);
    UpdateLists::RunFirstFrames();
    RunPhysicsSteps();
    RunSystems(Phase::AfterPhysics);
    UpdateLists::Run(Pass::Update);
    Scheduler::MakeDueCalls();
    Scheduler::Resume(Queue::Frame);
    RunSystems(Phase::Animation);
    UpdateLists::Run(Pass::LateUpdate);
    RunSystems(Phase::Layout);
    RunSystems(Phase::Draw);
    Scheduler::Resume(Queue::FrameEnd);
    Lifetimes::Collect();
    Scene::AdvanceLoad();
    RunSystems(Phase::FrameEnd);
}

void Engine::RunPhysicsSteps() {
    // Delta holds the step's length while steps run, so that hooks and systems read the right
    // value, and the frame's own scaled delta is put back afterwards.
    const float frameDelta = std::exchange(Time::Current.Delta, Time::PhysicsStep);
    // Time too short for a step is carried to the next frame. With a step of 0.02, for example,
    // 0.01 carried over and a frame of 0.035 make 0.045: two steps run, 0.005 remains and
    // StepFraction becomes 0.25. The tolerance can leave the remainder a hair below zero, hence
    // the clamp.
    for (Loop.UnsteppedTime += frameDelta; Loop.UnsteppedTime + StepTolerance >= Time::PhysicsStep;) {
        Loop.UnsteppedTime -= Time::PhysicsStep;
        UpdateLists::Run(Pass::PhysicsStep);
        RunSystems(Phase::Physics);
        Scheduler::Resume(Queue::PhysicsStep);
    }
    Time::Current.Delta = frameDelta;
    Time::Current.StepFraction = Clamp01(static_cast<float>(Loop.UnsteppedTime / Time::PhysicsStep));
}

template <class Call>
void Engine::NotifyScene(Call call) {
    for (Component* component : Scene::FindAll<Component>())
        if (component)
            Guarded(component, [&] { call(*component); });
}

void Engine::SetFocus(bool focused) {
    if (std::exchange(Loop.Focused, focused) == focused)
        return;
    NotifyScene([&](Component& component) { component.OnFocus(focused); });
    OnFocusChanged.Raise(focused);
}

bool Engine::HasFocus() {
    return Loop.Focused;
}

void Engine::SetFrameRateLimit(int framesPerSecond) {
    Loop.FrameRateLimit = Clamp(framesPerSecond, 1, 60);
}
int Engine::FrameRateLimit() {
    return Loop.FrameRateLimit;
}

void Engine::SetFramesShown(bool shown) {
    ShowingFrames = shown;
}
bool Engine::FramesShown() {
    return ShowingFrames;
}

void Engine::RequestQuit() {
    Loop.QuitRequested = true;
}
bool Engine::IsQuitRequested() {
    return Loop.QuitRequested;
}

void Engine::Quit() {
    // Does nothing if the game is already out of focus, as the components were told of it then.
    SetFocus(false);
    NotifyScene([](Component& component) { component.OnQuit(); });
    Reset();
}

void Engine::Reset() {
    Scene::Clear(true);
    Scheduler::Clear();
    Lifetimes::DestroyEverything();
    ResetStatics();
    // Comes after the destruction, because it empties only closures whose owner is destroyed. The
    // Collect that follows can then free objects which such a closure kept.
    detail::Closure::ReleaseOrphans();
    Lifetimes::Collect();
    // The frame count goes on, since caches are keyed by it.
    Time::Current = {.Frame = Time::Frame()};
}

} // namespace skerrow
