#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"

#include <benchmark/benchmark.h>

namespace skerrow {
namespace {

constexpr int SettlingFrames = 600;
constexpr std::array Kinds{"Units/Native/Ship_Small", "Units/Human/Ship_Medium", "Units/Elf/Ship_Small",
                           "Units/Orc/Ship_Small", "Units/Human/Ship_Large"};

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Engine::RunFrame(Time::PhysicsStep);
}

void Spawn(std::string_view yaml) {
    SpawnCopy(Resources::BuildTemplate(DataNode::Parse(yaml, "battle.yaml")));
}

/// A run in open water, in a ship that can neither sink nor shoot.
void SetSail() {
    Spawn("components: {BrinkoApplicationStateManager: }");
    SpawnCopy(Resources::Require<SceneObject>(BrinkoAudioManager::TemplatePath));
    for (const RoutineHandle creating = StartUnhostedRoutine(PlayerProfile::InitializeProfileSystem()); creating;)
        RunFrames(1);
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    profile.IsFirstPlay = profile.ShouldShowTutorial = profile.ShouldShowToolTip = profile.ShouldShowGraphicWindows =
        false;
    profile.RemoveItemsFromShips(profile.NextShipID);
    PlayerProfile::SaveProfile();

    Spawn("{base: Sea/OpenWater, children: {Start: {components: {PlayerSpawnPoint: }}}}");
    RunFrames(1);
    GameManager& game = *GameManager::Instance();
    game.StartRoutine(game.TrySpawnShipStart());
    RunFrames(1);
    game.StartGame();
    // The world builder traces the ship's path, which units that lose it follow back. Open water has none, and without
    // the trace they would all make for the origin and jam there.
    game.StartRoutine(ChunkManager::TracePlayer());
    GameManager::GetPlayer()->GodMode = true;
}

/// One frame, without drawing, of that many enemies chasing the ship and firing at it.
void Battle(benchmark::State& state) {
    const Files::Path saves = Files::MakeTemporaryFolder("skerrow-battle");
    Files::SetDataFolder(saves);
    Engine::Reset();
    SetSail();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Random.InsideCircle() * std::sqrt(static_cast<float>(count));
        const auto& kind = Resources::Require<BrinkoEnemy>(Kinds[i % Kinds.size()]);
        SpawnCopy(kind, {offset.x, 0, offset.y}, Quat()).Activate();
    }
    RunFrames(SettlingFrames);

    int hits = 0;
    GameManager::GetPlayer()->OnHit().Add(GameManager::Instance().Get(), [&] { ++hits; });
    for (auto _ : state)
        RunFrames(1);
    state.counters["hits"] = hits;
    Engine::Reset();
    std::filesystem::remove_all(saves);
}

BENCHMARK(Battle)->Arg(100)->Arg(400)->Iterations(600)->Unit(benchmark::kMillisecond);

/// The hold's orbiting and swinging weapons that ride with the ship: each of these is fitted when the catalogue has it.
constexpr std::array HoldItems{"ring_of_fire", "skull_ring", "wrecking_flail", "saw_blades", "storm_cloud"};

/// The same hundred, with the ship carrying the weapons that circle, swing and drift about it, and turning hard to
/// swing its balls. Once the pools have filled, the fight makes no objects but those that the items' holders keep.
void BattleWithItems(benchmark::State& state) {
    const Files::Path saves = Files::MakeTemporaryFolder("skerrow-battle");
    Files::SetDataFolder(saves);
    Engine::Reset();
    SetSail();
    // More than a ship has slots for, so each is begun as a slot would begin it.
    std::vector<Held<ShipItem>> carried;
    for (const char* id : HoldItems)
        if (const Ref<ShipItem> item = ShipItem::GetItemById(id)) {
            carried.push_back(CopyAsset(*item));
            carried.back()->Init();
            carried.back()->OnItemBegin(0);
        }
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const Vec2 offset = Random.InsideCircle() * std::sqrt(static_cast<float>(count));
        const auto& kind = Resources::Require<BrinkoEnemy>(Kinds[i % Kinds.size()]);
        SpawnCopy(kind, {offset.x, 0, offset.y}, Quat()).Activate();
    }
    BoatMotor& motor = *GameManager::GetPlayer()->MotorComponent();
    const auto turn = [&] { motor.Turn(1); };
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        turn();
        RunFrames(1);
    }

    int hits = 0;
    GameManager::GetPlayer()->OnHit().Add(GameManager::Instance().Get(), [&] { ++hits; });
    const ObjectId before = SceneObject::Create("Before").InstanceId();
    for (auto _ : state) {
        turn();
        RunFrames(1);
    }
    state.counters["hits"] = hits;
    state.counters["new_objects"] = static_cast<double>(std::ranges::count_if(
        Lifetimes::Living(), [&](Object* object) { return As<SceneObject>(object) && object->InstanceId() > before; }));
    state.counters["items"] = static_cast<double>(carried.size());
    Engine::Reset();
    std::filesystem::remove_all(saves);
}

BENCHMARK(BattleWithItems)->Arg(100)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace skerrow
