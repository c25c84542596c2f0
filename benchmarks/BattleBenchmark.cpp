#include "benchmarks/SeaStage.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/ShipItem.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Projectile_Particle.h"

#include <array>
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

/// The enemies that carry the newer attacks, with the sea's great monster and the evil eye's tower when the game has
/// them.
constexpr std::array ArmedKinds{"Units/Bandit/Ship_Medium", "Units/Bandit/Ship_Large", "Units/Elf/Tower_Medium",
                                "Units/Dwarf/Tower_Large",  "Units/Hunters/BigRig",    "Units/Hunters/Battleship",
                                "Units/Hunters/Flagship"};
constexpr std::array Landmarks{"Units/Kraken/Head", "Units/Landmarks/EvilTower"};

/// The weapon bodies that the pools hold, in them or out.
int PooledBodies() {
    int count = 0;
    for (Object* object : Lifetimes::Living())
        if (const auto* pooled = As<PoolObject>(object))
            count += pooled->Self().Get<Projectile>() || pooled->Self().Get<Projectile_Particle>() ? 1 : 0;
    return count;
}

/// The same fight against the newer attacks. `made` counts the bodies that the pools had to make after settling.
void BattleAttacks(benchmark::State& state) {
    const Files::Path saves = bench::SetSail();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Random.InsideCircle() * std::sqrt(static_cast<float>(count));
        const auto& kind = Resources::Require<BrinkoEnemy>(ArmedKinds[i % ArmedKinds.size()]);
        SpawnCopy(kind, {offset.x, 0, offset.y}, Quat()).Activate();
    }
    for (const std::string_view path : Landmarks)
        if (const auto* landmark = Resources::Load<BrinkoEnemy>(path))
            SpawnCopy(*landmark, {0, 0, 6}, Quat()).Activate();
    bench::RunFrames(bench::SettlingFrames);

    int hits = 0;
    GameManager::GetPlayer()->OnHit().Add(GameManager::Instance().Get(), [&] { ++hits; });
    const int settled = PooledBodies();
    for (auto _ : state)
        bench::RunFrames(1);
    state.counters["hits"] = hits;
    state.counters["made"] = PooledBodies() - settled;
    bench::EndRun(saves);
}

BENCHMARK(BattleAttacks)->Arg(100)->Iterations(600)->Unit(benchmark::kMillisecond);

/// The hold's orbiting and swinging weapons that ride with the ship: each of these is fitted when the catalogue has it.
constexpr std::array HoldItems{"flame_ring", "skull_ring", "wrecking_flail", "saw_blades", "storm_cloud"};
/// Long enough for each of them to have fired twice, so that the pools hold what a volley takes.
constexpr int HoldItemSettlingFrames = 2400;

/// The same hundred, with the ship carrying the weapons that circle, swing and drift about it, and turning hard to
/// swing its balls. Once the pools have filled, the fight makes no objects but those that the items' holders keep.
void BattleWithItems(benchmark::State& state) {
    const Files::Path saves = bench::SetSail();
    // More than a ship has slots for, so each is begun as a slot would begin it.
    std::vector<Held<ShipItem>> carried;
    for (const char* id : HoldItems)
        if (const Ref<ShipItem> item = ShipItem::GetItemById(id)) {
            carried.push_back(CopyAsset(*item));
            carried.back()->Init();
            carried.back()->OnItemBegin(0);
        }
    bench::SurroundWithEnemies(static_cast<int>(state.range(0)));
    BoatMotor& motor = *GameManager::GetPlayer()->MotorComponent();
    const auto turn = [&] { motor.Turn(1); };
    for (int frame = 0; frame < HoldItemSettlingFrames; ++frame) {
        turn();
        bench::RunFrames(1);
    }

    int hits = 0;
    GameManager::GetPlayer()->OnHit().Add(GameManager::Instance().Get(), [&] { ++hits; });
    const ObjectId before = SceneObject::Create("Before").InstanceId();
    for (auto _ : state) {
        turn();
        bench::RunFrames(1);
    }
    state.counters["hits"] = hits;
    state.counters["new_objects"] = static_cast<double>(std::ranges::count_if(
        Lifetimes::Living(), [&](Object* object) { return As<SceneObject>(object) && object->InstanceId() > before; }));
    state.counters["items"] = static_cast<double>(carried.size());
    bench::EndRun(saves);
}

// A minute of fire.
BENCHMARK(BattleWithItems)->Arg(100)->Iterations(3600)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace skerrow
