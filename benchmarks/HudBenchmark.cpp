#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/WidgetSystem.h"
#include "game/hud/InGameHUD.h"

#include <benchmark/benchmark.h>

namespace skerrow {
namespace {

constexpr int Crowd = 50;

Vec3 PlaceInCrowd(int index) {
    return Vec3(index % 10 - 5, 0, index / 10 % 5 - 2);
}

/// One frame of the whole HUD with 50 bars and as many floating labels as it keeps afloat, up to 50, up to the draw
/// list. About one label a frame ends or gives way and is replaced.
void Hud(benchmark::State& state) {
    Screen::Resize(1920, 1080);
    SpawnCopy(Resources::Require<SceneObject>("ObjectManager"));
    SpawnCopy(Resources::Require<SceneObject>("Sea/Camera"));
    const InGameHUD& hud = SpawnCopy(Resources::Require<InGameHUD>("UI/HUD"));
    SceneObject& fleet = SceneObject::Create("Fleet");
    for (int i = 0; i < Crowd; ++i) {
        SceneObject& unit = SceneObject::Create("Unit", &fleet);
        unit.SetPosition(PlaceInCrowd(i));
        InGameHUD::RegisterProgressBar(unit, 1e4f, E_POOL_UI::PROGRESS_BAR);
    }

    QuadList quads;
    int hits = 0;
    const auto runFrame = [&] {
        fleet.Rotate({0, 0.2f, 0});
        // Past the most that the HUD keeps afloat, a new label takes the place of the oldest, and the count stays.
        const std::size_t wanted = std::min<std::size_t>(Crowd, Time::Frame());
        while (hud.ScreenQuickLabels.size() < wanted) {
            const std::size_t afloat = hud.ScreenQuickLabels.size();
            InGameHUD::ThrowScreenLabel(std::to_string(hits % 200), PlaceInCrowd(hits), E_POOL_LABEL::DAMAGE_BASIC);
            ++hits;
            if (hud.ScreenQuickLabels.size() == afloat)
                break;
        }
        Engine::RunFrame(Time::PhysicsStep);
        quads.Clear();
        WidgetSystem::Draw(hud.UICam->GetView(), quads);
    };
    for (int frame = 0; frame < 300; ++frame)
        runFrame();

    for ([[maybe_unused]] auto frame : state)
        runFrame();
    state.counters["bars"] = hud.EntityLifetimeBars.size();
    Engine::Reset();
}

BENCHMARK(Hud)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace skerrow
