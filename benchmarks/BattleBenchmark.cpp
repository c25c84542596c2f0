#include "benchmarks/SeaStage.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

#include <benchmark/benchmark.h>

namespace skerrow {
namespace {

/// One frame, without drawing, of that many enemies chasing the ship and firing at it.
void Battle(benchmark::State& state) {
    const Files::Path saves = bench::SetSail();
    bench::SurroundWithEnemies(static_cast<int>(state.range(0)));

    int hits = 0;
    GameManager::GetPlayer()->OnHit().Add(GameManager::Instance().Get(), [&] { ++hits; });
    for (auto _ : state)
        bench::RunFrames(1);
    state.counters["hits"] = hits;
    bench::EndRun(saves);
}

BENCHMARK(Battle)->Arg(100)->Arg(400)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace skerrow
