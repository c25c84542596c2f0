#include "benchmarks/SeaStage.h"
#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <map>
#include <string>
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

/// The copies that each id's pool holds, out or waiting, by category and id; how many are out, and how many of those
/// are out but inactive: held unseen, as the skull ring holds the glows of its skulls' return, or lost.
struct PoolCopies {
    int Copies = 0;
    int Out = 0;
    int OutInactive = 0;
};
std::map<std::string, PoolCopies> CopiesById() {
    std::map<std::string, PoolCopies> byId;
    for (Object* object : Lifetimes::Living())
        if (const auto* pooled = As<PoolObject>(object); pooled && pooled->ContainerTransform) {
            const SceneObject& container = *pooled->ContainerTransform;
            PoolCopies& copies = byId[fmt::format("{}/{}", container.Parent()->Name, container.Name)];
            ++copies.Copies;
            if (pooled->Self().Parent() != &container) {
                ++copies.Out;
                copies.OutInactive += pooled->Self().IsActiveInScene() ? 0 : 1;
            }
        }
    return byId;
}

/// The same hundred, with the ship carrying the weapons that circle, swing and drift about it, and turning hard to
/// swing its balls. Once the pools have filled, the fight makes nothing from them: `made` counts the copies that any
/// pool had to make in the measured minute, and any fails the benchmark, naming each id that grew with how many of its
/// copies were still out at the end: with none out, the growth was a peak of demand; copies out and inactive may have
/// been lost. So does a minute in which no enemy fired. `new_objects` counts what the minute left living that no pool
/// holds as well: the flame ring's holders, which each firing makes, and the hunters that a sinking crowd calls out.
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
    // Every pool that the fire and its hits draw from: the bodies, their effects, sounds and wakes, and what a sunk
    // hull leaves to collect.
    const BrinkoObjectManager& pools = *BrinkoObjectManager::Instance;
    const auto copiesByPool = [&] {
        // MESH is the last kind of pool.
        std::array<int, static_cast<std::size_t>(E_OBJECT_CATERGORY::MESH) + 1> copies{};
        for (std::size_t pool = 0; pool < copies.size(); ++pool)
            copies[pool] = pools.CopiesMade(static_cast<E_OBJECT_CATERGORY>(pool));
        return copies;
    };
    const auto settled = copiesByPool();
    const auto settledById = CopiesById();
    const ObjectId before = SceneObject::Create("Before").InstanceId();
    for (auto _ : state) {
        turn();
        bench::RunFrames(1);
    }
    const auto after = copiesByPool();
    int made = 0;
    for (std::size_t pool = 0; pool < after.size(); ++pool)
        made += std::max(0, after[pool] - settled[pool]);
    std::string grown;
    for (const auto& [id, copies] : CopiesById()) {
        const auto was = settledById.find(id);
        if (const int more = copies.Copies - (was != settledById.end() ? was->second.Copies : 0); more > 0)
            grown += fmt::format(" {} x{} ({} out, {} of them inactive)", id, more, copies.Out, copies.OutInactive);
    }
    state.counters["hits"] = hits;
    state.counters["made"] = made;
    state.counters["new_objects"] = static_cast<double>(std::ranges::count_if(
        Lifetimes::Living(), [&](Object* object) { return As<SceneObject>(object) && object->InstanceId() > before; }));
    if (GameManager::GameIsPaused())
        state.SkipWithError("a window paused the fight before or while it was measured");
    else if (hits == 0)
        state.SkipWithError("no enemy fired at the ship in the measured minute: it measured an empty sea");
    else if (made > 0)
        state.SkipWithError(("the fight's pools grew once they had filled:" + grown).c_str());
    state.counters["items"] = static_cast<double>(carried.size());
    bench::EndRun(saves);
}

// A minute of fire.
BENCHMARK(BattleWithItems)->Arg(100)->Iterations(3600)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace skerrow
