#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/BrinkoLevelLoadManager.h"
#include "game/core/GameManager.h"
#include "game/ship/Ship.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

namespace skerrow {
namespace {

/// From asking for the sea to the ship's spawn. The fixed waits pass as frames, which cost next to nothing.
void LoadSeaScene(benchmark::State& state) {
    const Files::Path saves = std::filesystem::temp_directory_path() / fmt::format("skerrow-sea-{}", getpid());
    for ([[maybe_unused]] auto load : state) {
        state.PauseTiming();
        Engine::Reset();
        Files::SetDataFolder(saves);
        state.ResumeTiming();

        Scene::Load(BrinkoLevelLoadManager::MediumWorldSceneName);
        for (int frames = 0; !GameManager::GetPlayer() && frames < 2000; ++frames)
            Engine::RunFrame(Time::PhysicsStep);
        if (!GameManager::GetPlayer())
            state.SkipWithError("the ship never spawned");
    }
    Engine::Reset();
    std::filesystem::remove_all(saves);
}
// Meshes outlast a reset, so only a first load tells what the player waits for.
BENCHMARK(LoadSeaScene)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace skerrow
