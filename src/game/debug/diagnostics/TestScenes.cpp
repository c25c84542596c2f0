/*
 * Holds the components that drive the developers' test scenes. One writes screen and display sizes
 * into two sets of labels, one keeps bodies moving at a steady speed, one applies status effects
 * throughout the object tree, and one sets the frame rate limit. They share no state with one
 * another; each starts from its first frame or from an operation called on it.
 */
#include "game/debug/diagnostics/TestScenes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/statics/Device.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/effects/Wakes.h"
#include "platform/DeviceFigures.h"

#include <fmt/format.h>

namespace skerrow {
namespace {

constexpr int TestSceneFrameRate = 60;

// A label that is not assigned is skipped, so a scene may carry only some of them.
void Show(Label* label, std::string text) {
    if (label)
        label->Text = std::move(text);
}

} // namespace

REFLECT(ResolutionTesting, Component,
        FIELDS(ScreenResText_Before, MainResText_Before, DisplayRenderResText_Before, DisplayMainResText_Before,
               RealResText_Before, ScreenResText_After, MainResText_After, DisplayRenderResText_After,
               DisplayMainResText_After, RealResText_After),
        OPERATIONS(LoadGame));
REFLECT(ShipMover_Prototype, Component, FIELDS(MoveSpeed));
REFLECT(StatusEffectTester, Component, FIELDS(data), OPERATIONS(GiveStatusEffects));
REFLECT(TestSceneScript, Component);

void ResolutionTesting::LoadGame() {
    Scene::Load(StartScene);
}

std::string ResolutionTesting::GetInternalPath() {
    return Files::DataFolder().string();
}

// Both passes use this one method with different labels, so a change of wording or source reaches
// both columns. The screen and render lines read the Screen size, the main and display lines the
// device's display, and the last line asks BrinkoStatics.
void ResolutionTesting::FillLabels(Label* screen, Label* main, Label* render, Label* display, Label* real) const {
    const Resolution& monitor = ThisDevice.Display;
    Show(screen, fmt::format("Screen Before w {} h {}", Screen::Width(), Screen::Height()));
    Show(main, fmt::format("Main Res Before w {} h {}", monitor.Width, monitor.Height));
    Show(render, fmt::format("Display Render Res w {} h {}", Screen::Width(), Screen::Height()));
    Show(display, fmt::format("Display Main Res w {} h {}", monitor.Width, monitor.Height));
    Show(real, fmt::format("Real Res  {}", BrinkoStatics::GetRealResolution().ToString()));
}

Routine ResolutionTesting::Measure() {
    Screen::SetSleep(Screen::Sleep::Never);
    FillLabels(ScreenResText_Before.Get(), MainResText_Before.Get(), DisplayRenderResText_Before.Get(),
               DisplayMainResText_Before.Get(), RealResText_Before.Get());
    // Two frames must end before the second measurement, so a change of size made in the meantime
    // can show up in it.
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Measured again, and worded as before, so that the two columns compare line by line.
    FillLabels(ScreenResText_After.Get(), MainResText_After.Get(), DisplayRenderResText_After.Get(),
               DisplayMainResText_After.Get(), RealResText_After.Get());
    Log::Info("Path {}", GetInternalPath());
}

// The bodies, clips and wakes are gathered once, here; objects that join the scene later are
// neither moved nor animated by this component.
void ShipMover_Prototype::OnFirstFrame() {
    Rbs = Scene::FindAll<Body>();
    Anims = Scene::FindAll<ClipPlayer>();
    for (const Ref<ClipPlayer>& clips : Anims)
        PlayAnimation(*clips, "Move", false, 1, Playback::Loop);
    WakeSpawners = Scene::FindAll<WakeSpawner>();
    for (const Ref<WakeSpawner>& wake : WakeSpawners)
        wake->SpawnWake();
}

void ShipMover_Prototype::MoveCamera() {
    for (const Ref<Body>& body : Rbs) {
        // The list is never pruned, so a body destroyed since the first frame is found as an empty
        // reference and passed over.
        if (!body)
            continue;
        // Set again in every frame, together with the drags, so that nothing slows the body or
        // takes it out of the simulation for longer than a frame. A kinematic body would not be
        // carried along by the physics in the usual way.
        body->IsKinematic = false;
        body->Drag = 0;
        body->AngularDrag = 0;
        const Ship* ship = body->Self().Get<Ship>();
        const BoatMotor* motor = ship ? body->Self().Get<BoatMotor>() : nullptr;
        // Top speed needs both a Ship and a BoatMotor on the body's own object; everything else
        // moves at MoveSpeed, 3 unless the scene sets another value.
        body->Velocity = body->Self().Forward() * (motor ? motor->MaxSpeed : MoveSpeed);
    }
}

void StatusEffectTester::GiveStatusEffects() {
    // This list is also the work queue: children are appended behind what is still waiting. With
    // roots A and D, and B and C below A, the order is A, D, B, C.
    std::vector<Ref<SceneObject>> objects(Scene::Roots().begin(), Scene::Roots().end());
    // The loop goes by index and reads the size anew each time, because the insertion below
    // lengthens the vector and may move its storage, which would invalidate iterators.
    for (size_t next = 0; next < objects.size(); ++next) {
        if (!objects[next])
            continue;
        const std::vector<Ref<SceneObject>> below = objects[next]->ChildList();
        objects.insert(objects.end(), below.begin(), below.end());
        // An effect already on a target is not put on it again, so one reached through several objects takes it once.
        if (const Ref<IDamageable> target = GetDamageable(objects[next].Get()))
            StatusEffect::TryApplyStatusEffects(target.Get(), data);
    }
}

void TestSceneScript::OnFirstFrame() {
    Engine::SetFrameRateLimit(TestSceneFrameRate);
}

} // namespace skerrow
