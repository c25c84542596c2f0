/*
 * Sends the player's ship to the first island slot that carries a given boss modifier. Each
 * command only names its modifier, and TeleportToBoss does the rest through ChunkManager and
 * MovePlayerShip. Without a world, a player ship or a matching slot nothing moves.
 */
#include "game/core/managers/GameManager.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/debug/cheats/CheatMoves.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/volumes/IslandTrigger.h"

namespace skerrow {
namespace {

/// Off the island's south shore, facing its camp.
constexpr Vec3 OffBossIsland{0, 0, -15};

} // namespace

void BossCheats::TeleportToBoss(E_ISLAND_MODIFIER modifier) {
    const ChunkManager* world = ChunkManager::Current.Get();
    if (!world || !GameManager::GetPlayer())
        return;
    const ChunkManager::SlotList slots = world->GetIslandTriggers(modifier);
    // A slot at (100, 0, 200) gives the point (100, 0, 185), from which MovePlayerShip looks for
    // open water. Further slots with the same modifier are ignored.
    if (!slots.empty())
        BrinkoCheats::MovePlayerShip(slots.front()->Self().Position() + OffBossIsland);
}

void BossCheats::TeleportToBroadside() {
    TeleportToBoss(E_ISLAND_MODIFIER::BOSS_BROADSIDE);
}

void BossCheats::TeleportToBullet() {
    TeleportToBoss(E_ISLAND_MODIFIER::BOSS_BULLET);
}

void BossCheats::TeleportToCrab() {
    TeleportToBoss(E_ISLAND_MODIFIER::BOSS_CRAB);
}

void BossCheats::TeleportToMortar() {
    TeleportToBoss(E_ISLAND_MODIFIER::BOSS_MORTAR);
}

void BossCheats::TeleportToSnake() {
    TeleportToBoss(E_ISLAND_MODIFIER::BOSS_SNAKE);
}

void BossCheats::TeleportToDragon() {
    TeleportToBoss(E_ISLAND_MODIFIER::BOSS_DRAGON_FLYING);
}

void BossCheats::TeleportToSerpent() {
    TeleportToBoss(E_ISLAND_MODIFIER::BOSS_DRAGON_WATER);
}

} // namespace skerrow
