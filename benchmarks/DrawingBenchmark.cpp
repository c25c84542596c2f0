#include "engine/animation/SplineMover.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/Screenshot.h"

#include <benchmark/benchmark.h>

namespace skerrow {
namespace {

/// Thirty more ships in view of the harbour, and 3,000 props in the sea around it.
void CrowdTheHarbour(SceneObject& fleet) {
    for (int i = 0; i < 30; ++i)
        SpawnCopy(fleet.Child(i % 3), Vec3(i % 6 * 2 - 4, 0, i / 6 * 1.5f - 4), FromEuler(0, i * 47.f, 0), &fleet);
    for (int i = 0; i < 3000; ++i) {
        SceneObject& prop = SceneObject::Create("Prop");
        prop.SetPosition(Vec3(i % 60 * 5 - 150, 0, i / 60 * 5 - 125));
        prop.Add<MeshRenderer>().Model = "props/barrel";
    }
}

/// One whole frame at 1280 by 720, read back from the device. The argument is the quality level.
void HarbourFrame(benchmark::State& state) {
    Scene::LoadNow("Harbour");
    Quality::SetLevel(static_cast<int>(state.range(0)));
    SceneObject& fleet = *Scene::FindNamed("Fleet");
    for (SplineMover* mover : fleet.GetAllInChildren<SplineMover>())
        mover->SetEnabled(false);
    CrowdTheHarbour(fleet);
    const auto sailInCircles = [&] {
        for (SceneObject* ship : fleet.Children()) {
            ship->Rotate({0, 1, 0});
            ship->Move(ship->Forward() * 0.025f);
        }
        Engine::RunFrame(Time::PhysicsStep);
    };
    for (int frame = 0; frame < 150; ++frame)
        sailInCircles();
    TakeScreenshot();

    for ([[maybe_unused]] auto frame : state) {
        sailInCircles();
        TakeScreenshot();
    }
    state.counters["draw_calls"] = OffscreenRenderer().LastFrame().DrawCalls;
    state.counters["triangles"] = OffscreenRenderer().LastFrame().Triangles;
    Engine::Reset();
}

BENCHMARK(HarbourFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace skerrow
