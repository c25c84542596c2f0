/*
 * Measures repeated radar scans at sea. The stage supplies a ship and a settled crowd, a radar is
 * set up at the ship's position from a loaded service's settings, and the loop then calls its scan
 * alone, with no frames run in between.
 */
#include "benchmarks/SeaStage.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/hud/radar/RadarController.h"
#include "game/ship/Ship.h"
#include "game/structures/StructureServiceKinds.h"

#include <benchmark/benchmark.h>

namespace skerrow {
namespace {

/// One scan of a lighthouse's radar, with the ship beside it and enough enemies about to fill its buffer of 50.
void RadarScan(benchmark::State& state) {
    const Files::Path saves = bench::SetSail();
    bench::SurroundWithEnemies(60);
    const auto* service = Resources::Load<StructureService_Radar>("StructureServices/Lighthouse_LootRadar");
    SceneObject& object = SceneObject::Create("RadarController");
    object.SetPosition(GameManager::GetPlayer()->Self().Position());
    auto& radar = object.Add<RadarController>();
    radar.SetupRadar(service->Radar);
    radar.MarkNearbyEnemies();
    // The same range, layers and buffer size as the radar's settings give, to show how crowded the
    // measured spot was.
    state.counters["colliders"] =
        static_cast<double>(Physics::OverlapSphere(object.Position(), service->Radar.MarkEnemyRange,
                                                   service->Radar.EnemyLayers, RadarController::ColliderBufferSize)
                                .size());
    for (auto _ : state)
        radar.MarkNearbyEnemies();
    // The scan made before the loop left its marks too, hence the 1: 200 timed scans are divided
    // by 201.
    state.counters["marks"] =
        static_cast<double>(radar.MarkedObjects.size()) / static_cast<double>(state.iterations() + 1);
    bench::EndRun(saves);
}

BENCHMARK(RadarScan)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace skerrow
