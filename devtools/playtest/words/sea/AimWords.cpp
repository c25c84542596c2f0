/*
 * Turns things on the sea into points on the screen, so that a script can tap them or drag to them
 * as a finger would. Both commands go through the same projection, and it throws Missing when
 * there is no camera or the thing lies behind it. Two probes read back the gamepad's reticle and
 * the speed of the game's time.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Things.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/camera/InGameCamera.h"
#include "game/hud/controller/CycleTargets.h"

// A finger on the sea: touching a ship to aim at it, and dragging a marker's button out onto the water.
namespace skerrow::playtest {
namespace {

Vec2 SeenAt(const Word& thing) {
    const InGameCamera* camera = InGameCamera::Instance();
    if (!camera || !camera->CameraComp)
        throw Missing("there is no camera over the sea");
    const Vec3 seen = camera->CameraComp->WorldToScreen(FindThing(thing).Position());
    // The depth must be positive, because a point behind the camera also projects to a place on
    // the screen, where nothing of it is seen. A point beyond the screen's edge is not caught
    // here.
    if (seen.z <= 0)
        throw Missing(fmt::format("{} is behind the camera", thing.Text));
    return Vec2(seen);
}

const Command touch("touch THING", "Taps the screen where the sea shows a thing, as a finger on a ship would.",
                    [](Playthrough& play, Arguments& arguments) { play.ClickAt(SeenAt(arguments.Next())); });

const Command dragOver("drag-over THING THING",
                       "Drags a widget to where the sea shows a thing, and stops before letting go.",
                       [](Playthrough& play, Arguments& arguments) {
                           // Read in a statement of its own, since C++ does not fix the order in
                           // which a call's arguments are evaluated, and the widget's word comes
                           // before the thing's.
                           const Vec2 from = play.Reach(arguments.Next());
                           play.Drag(from, SeenAt(arguments.Next()));
                       });

const Probe reticle("reticle", "Where a gamepad's aim lies on the sea, and on whom, or none.", [](Arguments&) {
    const CycleTargets* cycle = Scene::Find<CycleTargets>();
    if (!cycle)
        throw Missing("no reticle is being stepped");
    const ParticleEmitter* shown = cycle->TargetReticle.Get();
    if (!shown || !shown->Self().IsActiveInScene())
        return std::string("none");
    const Vec3 at = shown->Self().Position();
    // The reticle hangs under the thing it aims at, so its parent names the target, and no parent
    // means open water.
    const SceneObject* on = shown->Self().Parent();
    return fmt::format("{:.1f},{:.1f} on {}", at.x, at.z, on ? on->Path() : std::string("the sea"));
});

const Probe timeScale("time-scale", "How fast the game's time runs: 1 as usual, less in slow motion.",
                      [](Arguments&) { return static_cast<double>(Time::Scale()); });

} // namespace
} // namespace skerrow::playtest
