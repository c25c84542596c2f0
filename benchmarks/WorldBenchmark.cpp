#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/managers/BrinkoLevelLoadManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/volumes/IslandTrigger.h"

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

/// A frame at sea with the ship at rest among the islands. With argument 1 every sleeping island is taken away
/// first, so the two runs differ by what the sleeping islands cost.
void SeaFrame(benchmark::State& state) {
    const Files::Path saves = std::filesystem::temp_directory_path() / fmt::format("skerrow-frame-{}", getpid());
    Engine::Reset();
    Files::SetDataFolder(saves);
    Scene::Load(BrinkoLevelLoadManager::MediumWorldSceneName);
    for (int frames = 0; !GameManager::GameHasStarted() && frames < 2000; ++frames)
        Engine::RunFrame(Time::PhysicsStep);
    if (!GameManager::GetPlayer()) {
        state.SkipWithError("the ship never spawned");
        return;
    }
    GameManager::GetPlayer()->MotorComponent()->Stop();
    for (int settle = 0; settle < 60; ++settle)
        Engine::RunFrame(Time::PhysicsStep);

    int sleeping = 0;
    for (IslandTrigger* slot : ChunkManager::Current->GetIslandTriggers()) {
        if (slot->IsActive() || !slot->IslandGO)
            continue;
        ++sleeping;
        if (state.range(0) == 1)
            Destroy(*slot->IslandGO);
    }
    Engine::RunFrame(Time::PhysicsStep);
    for ([[maybe_unused]] auto frame : state)
        Engine::RunFrame(Time::PhysicsStep);
    state.counters["sleeping_islands"] = sleeping;
    Engine::Reset();
    std::filesystem::remove_all(saves);
}
BENCHMARK(SeaFrame)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace skerrow
