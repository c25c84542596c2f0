#include "benchmarks/SeaStage.h"
#include "engine/assets/Resources.h"
#include "game/core/managers/GameManager.h"
#include "game/progression/barges/Barge.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace skerrow {
namespace {

double ProcessorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// The loads that a delivery puts on its barges, in turn.
constexpr std::array Loads{"Barges/Cargo_Barrel", "Barges/Cargo_Hay",  "Barges/Cargo_Wood", "Barges/Cargo_Cart",
                           "Barges/Cargo_Statue", "Barges/Cargo_Tank", "Barges/Cargo_Tower"};

/// The processor time of a sea frame, without drawing, with that many loaded barges in tow behind the ship as it
/// turns in a wide circle, among a few enemies; compare the runs with none and with six.
void TowChain(benchmark::State& state) {
    const Files::Path saves = bench::SetSail();
    bench::SurroundWithEnemies(20);
    const auto& barge = Resources::Require<Barge>("Barges/CargoBarge");
    for (int i = 0; i < state.range(0); ++i)
        if (const Ref<Barge> towed = Barge::AddBarge(barge, true))
            towed->SpawnMesh(Resources::Require<SceneObject>(Loads[i % Loads.size()]));
    BoatMotor& motor = *GameManager::GetPlayer()->MotorComponent();
    const auto turn = [&] { motor.Turn(0.3f); };
    for (int frame = 0; frame < bench::SettlingFrames; ++frame) {
        turn();
        bench::RunFrames(1);
    }

    double processor = 0;
    for (auto _ : state) {
        turn();
        const double before = ProcessorMilliseconds();
        bench::RunFrames(1);
        processor += ProcessorMilliseconds() - before;
    }
    state.counters["processor_ms"] = processor / static_cast<double>(state.iterations());
    state.counters["barges"] = static_cast<double>(Barge::Barges().size());
    bench::EndRun(saves);
}

BENCHMARK(TowChain)->Arg(0)->Arg(6)->Iterations(1800)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace skerrow
