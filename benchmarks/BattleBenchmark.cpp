#include "benchmarks/SeaStage.h"
#include "engine/assets/Resources.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/bars/UIStatusMarks.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/OrbitingItems.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuest.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/world/pickups/CollectableItem.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <map>
#include <set>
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

/// The pools that the hold's items and their fire take copies from, named as `CopiesById` names them. They are read off
/// each item as its code hands them out: the bodies it takes (its weapon, or a ball for each of its spawns), the
/// effects it gives them for flight, hits and splashes, the skull ring's regrowth glows, and for each status it
/// applies, that status's effect, damage label and badge; with the labels that every hit throws, plain or critical.
/// None of these bodies flashes at launch: a projectile drops the launch effect that it is given, and the cloud never
/// plays its own.
std::set<std::string> ItemPoolIds(const std::vector<Held<ShipItem>>& items) {
    std::set<std::string> ids;
    const auto add = [&](E_OBJECT_CATERGORY category, auto id) {
        if (ToInt(id) >= 0)
            ids.insert(fmt::format("{}/{}", category, id));
    };
    add(E_OBJECT_CATERGORY::SCREEN_LABEL, E_POOL_LABEL::DAMAGE_BASIC);
    add(E_OBJECT_CATERGORY::SCREEN_LABEL, E_POOL_LABEL::DAMAGE_CRITICAL);
    for (const Held<ShipItem>& item : items) {
        add(E_OBJECT_CATERGORY::WEAPON, item->WeaponToFire);
        if (const auto* balls = As<Item_WreckingBall>(item.Get()))
            for (const WreckingBallSpawnData& spawn : balls->SpawnData)
                add(E_OBJECT_CATERGORY::WEAPON, spawn.WeaponToSpawn);
        if (const auto* skulls = As<Item_Skull>(item.Get()))
            add(E_OBJECT_CATERGORY::WEAPON_VFX, skulls->RespawnVFX);
        for (const E_POOL_VFX effect : {item->InAirVFX, item->OnHitVFX, item->OnSplashVFX})
            add(E_OBJECT_CATERGORY::WEAPON_VFX, effect);
        for (const StatusEffectData& status : item->StatusEffects) {
            add(E_OBJECT_CATERGORY::WEAPON_VFX, status.VFX);
            add(E_OBJECT_CATERGORY::SCREEN_LABEL, status.DamageText);
            if (const std::optional<E_POOL_UI> badge = UIStatusMarks::BadgeOf(status.Effect))
                add(E_OBJECT_CATERGORY::UI, *badge);
        }
    }
    return ids;
}

/// The same hundred, with the ship carrying the weapons that circle, swing and drift about it, and turning hard to
/// swing its balls. Once the pools have filled, the items' fire makes nothing: any copy that the items' pools (see
/// `ItemPoolIds`) had to make in the measured minute fails the benchmark, named with how many of its copies were still
/// out at the end, and so does any object that the minute made outside the pools but the flame ring's holders, which
/// each firing makes (`flame_holders`), and the crowd's own (`crowd_objects`: the wakes that its pickups leave to
/// float, the hunters that it calls out). The crowd's pools (its drops, its sinkings, its cannon flashes) may still
/// grow at a new peak of its demand: a health pickup never expires and this unhurt captain never collects one. They are
/// counted as `crowd_made` and named in the label, and the benchmark fails if they lost a copy: one of theirs out but
/// inactive, or an effect of theirs that grew and was not back in its pool at the end. So does a minute in which no
/// enemy fired.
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
    const auto settledById = CopiesById();
    const ObjectId before = SceneObject::Create("Before").InstanceId();
    for (auto _ : state) {
        turn();
        bench::RunFrames(1);
    }
    const std::set<std::string> itemIds = ItemPoolIds(carried);
    const auto byId = CopiesById();
    std::string itemsGrew;
    std::string crowdGrew;
    std::string lost;
    std::string unknown;
    int made = 0;
    int crowdMade = 0;
    std::set<std::string> containers;
    const SceneObject& poolRoot = BrinkoObjectManager::Instance->Self();
    for (int category = 0; category < poolRoot.ChildCount(); ++category)
        for (int id = 0; id < poolRoot.Child(category).ChildCount(); ++id)
            containers.insert(
                fmt::format("{}/{}", poolRoot.Child(category).Name, poolRoot.Child(category).Child(id).Name));
    for (const std::string& id : itemIds)
        if (!containers.contains(id))
            unknown += " " + id;
    std::string outside;
    for (const auto& [id, copies] : byId) {
        const auto was = settledById.find(id);
        const int more = copies.Copies - (was != settledById.end() ? was->second.Copies : 0);
        const std::string line =
            fmt::format(" {} x{} ({} out, {} of them inactive)", id, more, copies.Out, copies.OutInactive);
        if (itemIds.contains(id)) {
            if (more > 0) {
                made += more;
                itemsGrew += line;
            }
            continue;
        }
        if (more > 0) {
            crowdMade += more;
            crowdGrew += line;
        }
        const bool effect = id.starts_with(fmt::format("{}/", E_OBJECT_CATERGORY::WEAPON_VFX));
        if (copies.OutInactive > 0 || (more > 0 && effect && copies.Out > 0))
            lost += line;
    }
    state.counters["hits"] = hits;
    state.counters["made"] = made;
    state.counters["crowd_made"] = crowdMade;
    // What the minute left living that no pool holds: the flame ring's holders, the wakes that the crowd's pickups
    // leave to float, and the hunters that a sinking crowd calls out. Anything else was made outside the pools.
    int flameHolders = 0;
    int crowdObjects = 0;
    std::map<std::string, int> madeOutside;
    for (Object* object : Lifetimes::Living()) {
        const auto* fresh = As<SceneObject>(object);
        if (!fresh || object->InstanceId() <= before || fresh->GetInParents<PoolObject>(Inactive::Include))
            continue;
        if (const SceneObject* parent = fresh->Parent(); parent && parent->InstanceId() > before)
            continue;
        if (fresh->Name == "FlameHolder")
            ++flameHolders;
        else if (fresh->Get<CollectableItemWake>() || fresh->GetInParents<BrinkoAIEntity>(Inactive::Include))
            ++crowdObjects;
        else
            ++madeOutside[fresh->Name];
    }
    for (const auto& [name, copies] : madeOutside)
        outside += fmt::format(" {} x{}", name, copies);
    state.counters["flame_holders"] = flameHolders;
    state.counters["crowd_objects"] = crowdObjects;
    if (!crowdGrew.empty())
        state.SetLabel("the crowd's pools grew:" + crowdGrew);
    if (!unknown.empty())
        state.SkipWithError(("the items name pools that do not exist:" + unknown).c_str());
    else if (GameManager::GameIsPaused())
        state.SkipWithError("a window paused the fight before or while it was measured");
    else if (hits == 0)
        state.SkipWithError("no enemy fired at the ship in the measured minute: it measured an empty sea");
    else if (!itemsGrew.empty())
        state.SkipWithError(("the items' pools grew once they had filled:" + itemsGrew).c_str());
    else if (!outside.empty())
        state.SkipWithError(("the fight made objects outside the pools:" + outside).c_str());
    else if (!lost.empty())
        state.SkipWithError(("the fight lost pooled copies:" + lost).c_str());
    state.counters["items"] = static_cast<double>(carried.size());
    bench::EndRun(saves);
}

// A minute of fire.
BENCHMARK(BattleWithItems)->Arg(100)->Iterations(3600)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace skerrow
