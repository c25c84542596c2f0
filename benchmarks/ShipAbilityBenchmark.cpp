/*
 * Isolates the processor cost of a ship's area attack. Each iteration runs a whole frame to keep
 * the crowd moving, then calls the strike directly between two clock readings. The benchmark's own
 * time therefore includes the frame, while the processor_ms counter holds the strike alone,
 * averaged over the iterations.
 */
#include "benchmarks/SeaStage.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"
#include "game/ship/abilities/CloseRangeAbilities.h"
#include "game/ship/abilities/ShipAnimControllers.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace skerrow {
namespace {

double ProcessorMilliseconds() {
    // std::clock counts processor time of the whole process, so time spent asleep is left out.
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// The processor time that one frame of a ship's striking ability adds, among 100 boats crowding the ship: the
/// whirlwind's eight damage points (0), or the SilverHawk's blades (1).
void ShipAbilityFrame(benchmark::State& state) {
    const bool blades = state.range(0) == 1;
    const Files::Path saves = bench::SetSail(blades ? "SilverHawk" : "Savage");
    bench::SurroundWithEnemies(100);
    Ship& ship = *GameManager::GetPlayer();
    auto* spin = dynamic_cast<ActiveShipAbility_Whirlwind*>(ship.ActiveAbilityComp.Get());
    auto* hawk = ship.Self().Child(0).Get<SilverHawkAnimController>();

    double processor = 0;
    int points = 0;
    for (auto _ : state) {
        bench::RunFrames(1);
        const double before = ProcessorMilliseconds();
        // Either pointer may be null. If the wanted component is missing, nothing is struck and
        // damage_points stays 0, which marks the run as meaningless.
        if (blades && hawk) {
            hawk->Cut();
            points = static_cast<int>(hawk->DamagePositions.size());
        } else if (spin) {
            spin->SpinStrike();
            points = static_cast<int>(spin->HitTransforms.size());
        }
        processor += ProcessorMilliseconds() - before;
    }
    state.counters["processor_ms"] = processor / static_cast<double>(state.iterations());
    state.counters["damage_points"] = points;
    bench::EndRun(saves);
}

BENCHMARK(ShipAbilityFrame)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace skerrow
