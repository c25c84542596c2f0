/*
 * Spawns a friendly ship near the player. Each command picks a pool entity, and SpawnFriendly
 * looks up its BrinkoFriend and hands it to the game manager with the number of lives set on that
 * kind and a new ID. The ID is taken afresh for every spawn, so repeated commands do not reuse
 * one.
 */
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/managers/GameManager.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/profile/records/SmallRecords.h"

namespace skerrow {

void NPCCheats::SpawnFriendly(E_POOL_ENTITY entity) {
    // The game manager places the unit round the player, and so needs one afloat.
    if (!GameManager::Instance() || !GameManager::IsPlayerAlive())
        return;
    // The lookup can come back empty, and kind is dereferenced below, so a missing entity ends the
    // command here with nothing spawned.
    const Ref<BrinkoFriend> kind = BrinkoEntitySpawner::GetEntity<BrinkoFriend>(entity);
    if (!kind)
        return;
    GameManager::SpawnSavedFriendly(*kind, kind->NumLives, SavedFriendlyAIData::NewId(), 0);
}

void NPCCheats::SpawnSmallMercenary() {
    SpawnFriendly(E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_SMALL);
}

void NPCCheats::SpawnMediumMercenary() {
    SpawnFriendly(E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_MEDIUM);
}

void NPCCheats::SpawnLargeMercenary() {
    SpawnFriendly(E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_LARGE);
}

void NPCCheats::SpawnExtraLargeMercenary() {
    SpawnFriendly(E_POOL_ENTITY::FRIENDLY_MERCENARY_SHIP_EXTRA_LARGE);
}

void NPCCheats::SpawnSmallHarborShip() {
    SpawnFriendly(E_POOL_ENTITY::FRIENDLY_HARBOR_SHIP_SMALL);
}

void NPCCheats::SpawnMediumHarborShip() {
    SpawnFriendly(E_POOL_ENTITY::FRIENDLY_HARBOR_SHIP_MEDIUM);
}

void NPCCheats::SpawnLargeHarborShip() {
    SpawnFriendly(E_POOL_ENTITY::FRIENDLY_HARBOR_SHIP_LARGE);
}

} // namespace skerrow
