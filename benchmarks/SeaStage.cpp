/*
 * Builds and tears down the sea run that the fight benchmarks share. Starting a run makes a
 * temporary data folder, resets the engine, creates a profile, chooses its ship, and then spawns
 * the water and the player. Enemies can be added once that is done, and the returned folder must
 * be handed back at the end to be deleted.
 */
#include "benchmarks/SeaStage.h"

#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/bounty/BountyManager.h"
#include "game/core/managers/GameManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/chunks/WorldDraws.h"

#include <array>

namespace skerrow::bench {

namespace {

constexpr std::array Kinds{"Units/Native/Ship_Small", "Units/Human/Ship_Medium", "Units/Elf/Ship_Small",
                           "Units/Orc/Ship_Small", "Units/Human/Ship_Large"};

} // namespace

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Engine::RunFrame(Time::PhysicsStep);
}

void Spawn(std::string_view yaml) {
    SpawnCopy(Resources::BuildTemplate(DataNode::Parse(yaml, "battle.yaml")));
}

Files::Path SetSail(std::string_view shipId) {
    const Files::Path saves = Files::MakeTemporaryFolder("skerrow-battle");
    Files::SetDataFolder(saves);
    Engine::Reset();
    Spawn("components: {BrinkoApplicationStateManager: }");
    SpawnCopy(Resources::Require<SceneObject>(BrinkoAudioManager::TemplatePath));
    // Creation is a routine, so frames are run until its handle tests false. Only then is
    // LoadedProfile dereferenced below.
    for (const RoutineHandle creating = StartUnhostedRoutine(PlayerProfile::InitializeProfileSystem()); creating;)
        RunFrames(1);
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    profile.IsFirstPlay = profile.ShouldShowTutorial = profile.ShouldShowToolTip = profile.ShouldShowGraphicWindows =
        false;
    // An id that finds no ship leaves the profile with the one it already has.
    if (const Ref<Ship> ship = Ship::GetPlayerShip(shipId)) {
        profile.GiveShip(ship);
        profile.ChangeShip(ship);
    }
    profile.RemoveItemsFromShips(profile.NextShipID);
    PlayerProfile::SaveProfile();

    Spawn("{base: Sea/OpenWater, children: {Start: {components: {PlayerSpawnPoint: }}}}");
    RunFrames(1);
    GameManager& game = *GameManager::Instance();
    // The spawn routine gets a frame to work before the game starts, and the player must exist by
    // the time GodMode is set.
    game.StartRoutine(game.TrySpawnShipStart());
    RunFrames(1);
    game.StartGame();
    // The world builder traces the ship's path, which units that lose it follow back. Open water has none, and without
    // the trace they would all make for the origin and jam there.
    game.StartRoutine(ChunkManager::TracePlayer());
    GameManager::GetPlayer()->GodMode = true;
    return saves;
}

void BuildHuntersCamps() {
    // From a stream of their own, as in the world.
    const DrawingFrom draws(WorldStream(0, E_WORLD_PASS::BOUNTIES));
    GameManager::BOUNTY_MANAGER->SpawnBounties();
}

void SpreadEnemies(int count, Vec3 around) {
    for (int i = 0; i < count; ++i) {
        // The spread grows with the square root of the count, so density stays about even: 100
        // enemies scale the offset by 10, 400 by 20.
        const Vec2 offset = Random.InsideCircle() * std::sqrt(static_cast<float>(count));
        // Takes the kinds in turn, so enemy 5 is of the same kind as enemy 0 and the mix does not
        // depend on chance.
        const auto& kind = Resources::Require<BrinkoEnemy>(Kinds[static_cast<std::size_t>(i) % Kinds.size()]);
        SpawnCopy(kind, around + Vec3(offset.x, 0, offset.y), Quat()).Activate();
    }
}

void SurroundWithEnemies(int count) {
    SpreadEnemies(count, Vec3(0));
    RunFrames(SettlingFrames);
}

void EndRun(const Files::Path& saves) {
    // The reset comes first, so that the run is over before its data folder goes. The removal is
    // recursive: pass only the path that SetSail returned.
    Engine::Reset();
    std::filesystem::remove_all(saves);
}

} // namespace skerrow::bench
