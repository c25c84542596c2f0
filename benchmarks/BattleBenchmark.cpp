#include "benchmarks/SeaStage.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <string_view>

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

/// The enemies that carry the newer attacks, or the sea monsters' controllers, with the sea's great monster and the
/// evil eye's tower.
constexpr std::array ArmedKinds{
    "Units/Bandit/Ship_Medium", "Units/Bandit/Ship_Large",  "Units/Orc/Ship_Medium",    "Units/Orc/Ship_Large",
    "Units/Orc/Tower_Medium",   "Units/Elf/Ship_Large",     "Units/Elf/Tower_Medium",   "Units/Elf/Tower_Large",
    "Units/Human/Tower_Medium", "Units/Dwarf/Ship_Large",   "Units/Dwarf/Tower_Large",  "Units/Viking/Ship_Medium",
    "Units/Hunters/Chaser",     "Units/Hunters/Dumper",     "Units/Hunters/BigRig",     "Units/Hunters/Turtle",
    "Units/Hunters/Jaws",       "Units/Hunters/Hammerhead", "Units/Hunters/Battleship", "Units/Hunters/Flagship"};
constexpr std::array Landmarks{"Units/Kraken/Head", "Units/Landmarks/EvilTower"};

/// Some of the newer bodies outlive the settling: mines drift for half a minute, kegs and jaws for a while, and a wheel
/// first flies after its cooldown of eleven seconds and more. The pools grow to the most that were ever out at once,
/// and while the chasers close in the mines afloat keep rising: 46 at a minute, 57 at a minute and a half. The
/// boomerangs' pools fill by then too. It must end well before the first daily sailing quest is done, at about three
/// minutes: its reward screen pauses the game until someone closes it, and the sea then stands still.
constexpr int PoolWarmupFrames = 100 * 60;

/// The same fight against the newer attacks. `made` counts the weapon bodies that the pools had to make after
/// settling.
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
    bench::RunFrames(bench::SettlingFrames + PoolWarmupFrames);

    int hits = 0;
    GameManager::GetPlayer()->OnHit().Add(GameManager::Instance().Get(), [&] { ++hits; });
    const BrinkoObjectManager& pools = *BrinkoObjectManager::Instance;
    const int settled = pools.CopiesMade(E_OBJECT_CATERGORY::WEAPON);
    for (auto _ : state)
        bench::RunFrames(1);
    state.counters["hits"] = hits;
    state.counters["made"] = pools.CopiesMade(E_OBJECT_CATERGORY::WEAPON) - settled;
    if (GameManager::GameIsPaused())
        state.SkipWithError("a window paused the fight before or while it was measured");
    bench::EndRun(saves);
}

BENCHMARK(BattleAttacks)->Arg(100)->Iterations(600)->Unit(benchmark::kMillisecond);

/// The hold's orbiting and swinging weapons that ride with the ship: each of these is fitted when the catalogue has it.
constexpr std::array HoldItems{"flame_ring", "skull_ring", "wrecking_flail", "saw_blades", "storm_cloud"};
/// The hold sinks a crowd of a hundred in under a minute, and the sea is empty after it. So the minute that is measured
/// fights a fresh crowd brought about the ship, and so does the minute before it, for the pools to hold what a volley
/// and a blow through the crowd take. More would sink enough for the captain's title at level 10, whose screen pauses
/// the fight.
constexpr int SettlingCrowds = 2;
constexpr int CrowdFrames = 60 * 60;

/// The same hundred, with the ship carrying the weapons that circle, swing and drift about it, and turning hard to
/// swing its balls. Once the pools have filled, the fire makes no bodies: `made` counts those that the weapons' pools
/// had to make in the measured minute, and any fails the benchmark, as does a minute in which no enemy fired.
/// `new_objects` counts what else the minute left living, such as the flame ring's holders, which each firing makes,
/// the hunters that a sinking crowd calls out, and what a crowd sunk faster than the last leaves to burn and collect.
void BattleWithItems(benchmark::State& state) {
    const Files::Path saves = bench::SetSail();
    // Its five minutes at sea would finish the day's sailing and sinking quests, whose reward screens pause the fight
    // until somebody closes them: this captain has done today's already.
    for (DailyQuest* quest : PlayerProfile::LoadedProfile->CurrentDailyQuests)
        if (quest)
            quest->IsComplete = true;
    // More than a ship has slots for, so each is begun as a slot would begin it.
    std::vector<Held<ShipItem>> carried;
    for (const char* id : HoldItems)
        if (const Ref<ShipItem> item = ShipItem::GetItemById(id)) {
            carried.push_back(CopyAsset(*item));
            carried.back()->Init();
            carried.back()->OnItemBegin(0);
        }
    // Its weapons sink enough of the crowd to call out the hunters.
    bench::BuildHuntersCamps();
    const int count = static_cast<int>(state.range(0));
    bench::SurroundWithEnemies(count);
    Ship& ship = *GameManager::GetPlayer();
    BoatMotor& motor = *ship.MotorComponent();
    const auto turn = [&] { motor.Turn(1); };
    const auto sail = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            turn();
            bench::RunFrames(1);
        }
    };
    sail(CrowdFrames);
    for (int crowd = 1; crowd < SettlingCrowds; ++crowd) {
        bench::SpreadEnemies(count, ship.Self().Position());
        sail(CrowdFrames);
    }
    bench::SpreadEnemies(count, ship.Self().Position());
    sail(bench::SettlingFrames);

    int hits = 0;
    ship.OnHit().Add(GameManager::Instance().Get(), [&] { ++hits; });
    const BrinkoObjectManager& pools = *BrinkoObjectManager::Instance;
    const int settled = pools.CopiesMade(E_OBJECT_CATERGORY::WEAPON);
    const ObjectId before = SceneObject::Create("Before").InstanceId();
    for (auto _ : state) {
        turn();
        bench::RunFrames(1);
    }
    const int made = pools.CopiesMade(E_OBJECT_CATERGORY::WEAPON) - settled;
    state.counters["hits"] = hits;
    state.counters["made"] = made;
    state.counters["new_objects"] = static_cast<double>(std::ranges::count_if(
        Lifetimes::Living(), [&](Object* object) { return As<SceneObject>(object) && object->InstanceId() > before; }));
    if (GameManager::GameIsPaused())
        state.SkipWithError("a window paused the fight before or while it was measured");
    else if (hits == 0)
        state.SkipWithError("no enemy fired at the ship in the measured minute: it measured an empty sea");
    else if (made > 0)
        state.SkipWithError(fmt::format("the fire made {} bodies once the pools had filled", made).c_str());
    state.counters["items"] = static_cast<double>(carried.size());
    bench::EndRun(saves);
}

// A minute of fire.
BENCHMARK(BattleWithItems)->Arg(100)->Iterations(3600)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace skerrow
