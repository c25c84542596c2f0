/*
 * Moves the player's ship to a locale's start island or to the nearest shop, and logs how many
 * enemies the island close by has. The locale commands share TeleportToBiome, which asks the
 * current ChunkManager for the start slot. Each move ends in MovePlayerShip, which turns a point
 * on land into open water. With no world or no player ship the commands do nothing.
 */
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/debug/cheats/CheatMoves.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/chunks/Island.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/ShopAccessVolume.h"

namespace skerrow {
namespace {

constexpr float IslandSearchRadius = 20;

// Climbs from a collider to the island it belongs to, then to the slot above that island, which
// may be inactive. Null when no collider within the radius is part of an island, or when the
// island found has no slot above it.
Ref<IslandTrigger> NearestIslandSlot(Vec3 place) {
    for (Collider* collider : Physics::OverlapSphere(place, IslandSearchRadius)) {
        if (const Island* island = collider->Self().GetInParents<Island>())
            return island->Self().GetInParents<IslandTrigger>(Inactive::Include);
    }
    return nullptr;
}

} // namespace

void BiomeCheats::TeleportToBiome(E_WORLD_LOCALE locale) {
    const ChunkManager* world = ChunkManager::Current.Get();
    if (!world || !GameManager::GetPlayer())
        return;
    // A start slot's point is its island's spawn point, on land; the move lands on the water beside it.
    if (const Ref<IslandTrigger> start = world->GetStartIslandTrigger(locale))
        BrinkoCheats::MovePlayerShip(start->Self().Position());
}

void BiomeCheats::TeleportToHuman() {
    TeleportToBiome(E_WORLD_LOCALE::HUMAN);
}

void BiomeCheats::TeleportToDwarves() {
    TeleportToBiome(E_WORLD_LOCALE::DWARF);
}

void BiomeCheats::TeleportToOrcs() {
    TeleportToBiome(E_WORLD_LOCALE::ORC);
}

void BiomeCheats::TeleportToVikings() {
    TeleportToBiome(E_WORLD_LOCALE::VIKING);
}

void BiomeCheats::TeleportToElves() {
    TeleportToBiome(E_WORLD_LOCALE::ELF);
}

void BiomeCheats::TeleportToNearestShop() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ChunkManager::Current || !ship)
        return;
    const Vec3 from = ship->Self().Position();
    const ShopAccessVolume* nearest = nullptr;
    // The first shop is taken unmeasured, and a later one replaces it only if strictly closer, so
    // the earlier of two equally distant shops wins.
    for (const Ref<ShopAccessVolume>& shop : Scene::FindAll<ShopAccessVolume>())
        if (!nearest || DistanceTo(shop->Self(), from) < DistanceTo(nearest->Self(), from))
            nearest = shop.Get();
    if (nearest)
        BrinkoCheats::MovePlayerShip(nearest->Self().Position());
}

void BiomeCheats::GetIslandEnemiesLeft() {
    const Ref<Ship> ship = GameManager::Instance() ? GameManager::GetPlayer() : nullptr;
    if (!ship)
        return;
    const Ref<IslandTrigger> slot = NearestIslandSlot(ship->Self().Position());
    if (!slot)
        return Log::Warning("Couldn't find a nearby island");
    // Towers are already counted in the total: 12 enemies with 3 towers means 9 others, not 15 in
    // all.
    Log::Info("Nearest island has {} total enemies, and {} towers included in that total.", slot->TotalEnemies,
              slot->TotalTowers);
}

} // namespace skerrow
