/*
 * Times how long it takes to put a copy of the cheat panel on a screen and fill it with buttons,
 * reporting the size of its command table as a counter.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/debug/DebugButtons.h"

#include <benchmark/benchmark.h>

namespace skerrow {
namespace {

/// Listing the cheat commands and building the panel: its ten own buttons and one for each of the 82 commands.
void CheatPanelBuild(benchmark::State& state) {
    Screen::Resize(1920, 1080);
    SceneObject& screen = SpawnCopy(Resources::Require<SceneObject>("UI/Kit/Screen"));
    const SceneObject& panel = Resources::Require<SceneObject>(DebugButtons::Template);
    size_t buttons = 0;
    for ([[maybe_unused]] auto build : state) {
        SceneObject& copy = AddWidgetChild(screen, panel);
        DebugButtons& built = copy.Require<DebugButtons>();
        built.BuildButtons();
        // Taking the panel down again stays off the clock. The count and the grids are read
        // through the copy's own component, so both loops over it must come before the copy is
        // destroyed.
        state.PauseTiming();
        buttons = built.table->Cells().size();
        for (const Ref<Widget>& grid : built.Grids)
            DestroyNow(grid.Get());
        DestroyNow(&copy);
        state.ResumeTiming();
    }
    state.counters["command_buttons"] = static_cast<double>(buttons);
    Engine::Reset();
}

BENCHMARK(CheatPanelBuild)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace skerrow
