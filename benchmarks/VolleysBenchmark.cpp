#include "benchmarks/SeaStage.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/SniperItems.h"
#include "game/ship/Ship.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace skerrow {
namespace {

/// The first catalogue entry of a kind, by the kind's name, so that the benchmark needs no header of it.
Held<ShipItem> CopyOfKind(std::string_view kind) {
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item->ClassName() == kind)
            return CopyAsset(*item);
    return nullptr;
}

/// Often enough that each item's next volley leaves before the last has landed.
constexpr float Cooldown = 1.5f;

/// Items begun on the ship without slots, fired again whenever they may.
struct Volleys {
    std::vector<Held<ShipItem>> Items;

    void Add(Held<ShipItem> item, int copies) {
        for (int i = 0; i < copies && item; ++i) {
            Held<ShipItem> copy = i == 0 ? item : CopyAsset(*item);
            copy->BaseCooldownTime = Cooldown;
            copy->OnItemBegin(0);
            Items.push_back(std::move(copy));
        }
    }

    void FireWhenReady() const {
        for (const Held<ShipItem>& item : Items)
            if (item->CooldownTimer <= 0 && !item->IsFiring && item->GetTargets())
                item->Fire();
    }
};

double ProcessorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

/// One frame, without drawing, of 100 enemies about the ship while a mortar ring's twenty shells, three swarms of
/// rockets and ten fire ships are in flight.
void Volleys(benchmark::State& state) {
    const Files::Path saves = bench::SetSail();
    // The volleys sink enough of the crowd to call out the hunters, whom every world keeps ready.
    bench::BuildHuntersCamps();
    bench::SurroundWithEnemies(100);
    GameManager::GetPlayer()->GatherTargets();

    struct Volleys volleys;
    volleys.Add(CopyOfKind("Item_MortarBarrage"), 1);
    volleys.Add(CopyOfKind("Item_TechMissile"), 3);
    if (Held<ShipItem> fireShips = CopyOfKind("Item_Kamikaze")) {
        static_cast<Item_Kamikaze&>(*fireShips).NumToSpawn = 10;
        volleys.Add(std::move(fireShips), 1);
    }
    // Once round, so that the pools hold what the volleys take.
    for (int frame = 0; frame < 600; ++frame) {
        volleys.FireWhenReady();
        bench::RunFrames(1);
    }

    double processor = 0;
    for (auto _ : state) {
        volleys.FireWhenReady();
        const double before = ProcessorMilliseconds();
        bench::RunFrames(1);
        processor += ProcessorMilliseconds() - before;
    }
    state.counters["processor_ms"] = processor / static_cast<double>(state.iterations());
    state.counters["items"] = static_cast<double>(volleys.Items.size());
    bench::EndRun(saves);
}

BENCHMARK(Volleys)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace skerrow
