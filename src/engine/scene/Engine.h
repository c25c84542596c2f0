#pragma once

#include "engine/scene/Event.h"

#include <string_view>

namespace skerrow {

/// Where the engine's other areas take their turn. A frame runs:
/// Input, first-frame hooks, [step hooks, Physics] for each step, AfterPhysics, update hooks, routines, Animation,
/// late-update hooks, Layout, Draw, end-of-frame routines, destruction, FrameEnd.
enum class Phase { Input, Physics, AfterPhysics, Animation, Layout, Draw, FrameEnd };

/// Joins the frame. Define one at namespace scope: `const FrameSystem particles("Particles", Phase::Animation, Step);`.
/// Within a phase, systems run by order and then by name.
struct FrameSystem {
    FrameSystem(std::string_view name, Phase phase, void (*run)(), int order = 0);
};

/// Runs the scene, a frame at a time. It knows nothing of windows or real clocks: whoever drives it does.
class Engine {
public:
    /// Does nothing while the game is out of focus.
    static void RunFrame(float realSeconds);

    static void SetFocus(bool focused);
    static bool HasFocus();
    /// Raised after the components' own focus hooks.
    static inline Event<bool> OnFocusChanged;

    /// The most frames a second that the driver should run.
    static void SetFrameRateLimit(int framesPerSecond);
    static int FrameRateLimit();

    /// Asks the driver to stop and call Quit.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Delivers a focus loss, since that is when the game saves, then the quit hooks, and resets.
    static void Quit();

    /// Whether the frames are shown to someone, which a driver that draws them turns on. Without it, a frame is run
    /// for its rules alone: nothing is moved to where it would be drawn, and effects that are only there to be looked
    /// at keep their clocks and let out nothing. Either way the game plays the same. It outlasts Reset.
    static void SetFramesShown(bool shown);
    static bool FramesShown();

    /// Destroys every object, forgets all loaded assets and resets every registered static, as if freshly launched.
    static void Reset();

private:
    static void RunPhysicsSteps();
    template <class Call>
    static void NotifyScene(Call call);
};

} // namespace skerrow
