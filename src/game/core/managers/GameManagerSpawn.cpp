/*
 * Puts the player's ship into the world and swaps it for another. TrySpawnShipStart settles a
 * spawn point, beside a saved lighthouse or at one of the scene's PlayerSpawnPoints, and
 * RespawnShip then copies the ship named by NextShipID to it. ChangeShips goes through the same
 * RespawnShip, which has RetirePlayerFor move that spawn point before the old ship goes.
 * SpawnStartData thus carries the place from step to step, and must hold a spawn point before
 * RespawnShip runs.
 */
#include "game/core/managers/GameManager.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/data/LighthouseType.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoWaterController.h"
#include "game/core/managers/BrinkoWeatherManager.h"
#include "game/hud/PlayerHealthContainer.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/volumes/EntityActivationTrigger.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/ShopAccessVolume.h"

namespace skerrow {
namespace {

/// From the middle of a structure's island to the open water beside it.
constexpr Vec3 LighthouseMooring{3, 0, -3};

// The result points into the profile's own list, so it must not be kept past a change to that
// list. Null when no finished lighthouse of the type is saved.
const SavedStructureData* FindLighthouse(E_LIGHTHOUSE_TYPE type) {
    return FindIf(PlayerProfile::LoadedProfile->SavedStructures, [&](const SavedStructureData& structure) {
        return ToLowerContains(structure.Id, "lighthouse") && structure.IsBuildComplete() &&
               ParseLighthouseType(structure.StructureInfo) == type;
    });
}

// There is no limit on distance: the nearest STRUCTURE slot wins however far off it lies.
Ref<IslandTrigger> NearestStructureSlot(Vec3 position) {
    auto slots = TryGetComponentsInChildren<IslandTrigger>(ChunkManager::Current->Self());
    std::erase_if(slots,
                  [](const IslandTrigger* slot) { return slot->IslandModifier != E_ISLAND_MODIFIER::STRUCTURE; });
    const auto nearest = std::ranges::min_element(
        slots, {}, [&](const IslandTrigger* slot) { return DistanceTo(slot->Self(), position); });
    // An empty list gives end(), which must not be dereferenced.
    return nearest == slots.end() ? nullptr : *nearest;
}

} // namespace

REFLECT(PlayerSpawnPoint, Component, FIELDS(Locale));

// While a game manager exists its PLAYER is the answer, even when null, and getInResources has no
// effect. Only without one is the ship looked up by the profile's NextShipID.
Ref<Ship> GameManager::GetPlayer(bool getInResources) {
    if (Current)
        return Current->PLAYER;
    if (getInResources && PlayerProfile::LoadedProfile)
        return Ship::GetPlayerShip(PlayerProfile::LoadedProfile->NextShipID);
    return nullptr;
}

bool GameManager::IsPlayerAlive() {
    const Ship* ship = GetPlayer();
    return ship && ship->Health() > 0;
}

// The ship is handed out even when the answer is false, and may then be null or sunk.
bool GameManager::IsPlayerAlive(Ref<Ship>& ship) {
    ship = GetPlayer();
    return IsPlayerAlive();
}

// Needs a player: the ship is dereferenced unchecked, so callers test PLAYER first, as
// RecordPlayerPosition does.
Vec3 GameManager::GetPlayerPosition() {
    return GetPlayer()->Self().Position();
}

// A point of the wanted locale is preferred, but any point will do, so this fails only in a scene
// that has none.
bool GameManager::FindSpawnInfo() {
    const std::vector<Ref<PlayerSpawnPoint>> points = Scene::FindAll<PlayerSpawnPoint>();
    if (points.empty())
        return false;
    const auto* own =
        FindIf(points, [](const PlayerSpawnPoint* point) { return point->Locale == SpawnStartData.Locale; });
    SpawnStartData.SetSpawnPoint(&(own ? *own : points.front())->Self());
    return true;
}

bool GameManager::FindSpawnInfoFromLighthouse() {
    const SavedStructureData* lighthouse = FindLighthouse(SpawnStartData.LighthouseSpawnType);
    // The slots hang under the chunk manager, so without one there is nothing to search.
    const IslandTrigger* slot =
        lighthouse && ChunkManager::Current ? NearestStructureSlot(lighthouse->Position) : nullptr;
    if (!slot)
        return false;
    SceneObject& point = SceneObject::Create("SpawnPoint");
    // The saved position only serves to find the slot, and the ship is placed from the slot
    // itself. A slot at (100, 2, 40) gives (103, 2, 37), which Flat then takes.
    point.SetPosition(Flat(slot->Self().Position() + LighthouseMooring));
    SpawnStartData.SetSpawnPoint(&point);
    return true;
}

Routine GameManager::TrySpawnShipStart() {
    MAP_MANAGER = Self().GetInChildren<BrinkoMapManager>();
    WATER_CONTROLLER->SetWaterPropertiesInstant();
    SetChildrenActive(WEATHER_MANAGER->Self(), true);
    WEATHER_MANAGER->SetStartWeather();

    // The choice of lighthouse outlasts the profile that made it.
    if (SpawnStartData.LighthouseSpawnType == E_LIGHTHOUSE_TYPE::NONE || !FindSpawnInfoFromLighthouse()) {
        // Also reached when the chosen lighthouse was not found; the choice is then dropped in
        // favour of the scene's own points.
        SpawnStartData.SetLighthouseSpawnLocation(E_LIGHTHOUSE_TYPE::NONE);
        FindSpawnInfo();
    }
    if (!RespawnShip())
        Log::Error("GameManager.TrySpawnShipStart Failed to spawn player!");

    // Goes over a copy, so the loop holds even if spawning a friend alters the profile's list.
    for (const SavedFriendlyAIData& saved : std::vector(PlayerProfile::LoadedProfile->SavedFriendlyAI))
        if (saved.NumLives >= 1)
            SpawnSavedFriendly(saved);
    co_await EndOfFrame();
}

Ref<Ship> GameManager::RespawnShip() {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile;
    if (!profile) {
        Log::Error("Game Manager: Failed to spawn player, no profile loaded!");
        return nullptr;
    }
    Ref<Ship> model;
    // OwnsShip fills in the model, so the model can only be tested after it. These tests come
    // before the old ship is touched: a refusal leaves the player the ship she has.
    if (profile->NextShipID.empty() || !profile->OwnsShip(profile->NextShipID, model) || !model) {
        Log::Error("Failed to get ship {}.  Previous ship is NOT owned or NULL.", profile->NextShipID);
        return nullptr;
    }

    // Read while the old ship still stands. The new one starts with the same fraction of health,
    // or full when there was none before.
    const float healthFraction = PLAYER ? PLAYER->GetHealthDelta() : 1;
    // PLAYER is overwritten below, and the old ship is still needed then to hand over its units.
    const Ref<Ship> retired = PLAYER;
    if (retired)
        RetirePlayerFor(*model);

    // Read only now, since RetirePlayerFor has just moved this point.
    const SceneObject& point = *SpawnStartData.SpawnPoint;
    Ship& ship = SpawnCopy(*model, point.Position(), point.Rotation());
    ship.Self().SetActive(true);
    ship.SetHealthPercent(healthFraction);
    ship.MotorComponent()->SetEnabled(true);
    // Set before OnPlayerSpawned is raised, because listeners such as RecordPlayerPosition read
    // PLAYER.
    PLAYER = ship;
    if (retired)
        HandOverUnits(*retired, ship);
    // Beside her before anything asks what lies about her: the map gathers the islands round the trigger as she spawns.
    if (EntityActivationTrigger* trigger = ACTIVATION_TRIGGER)
        trigger->MoveToPlayer();

    for (const E_SLOT_TYPE slotType : EnumValues<E_SLOT_TYPE>())
        ship.SetItems(slotType, profile->GetPlayerShip(profile->NextShipID).GetItemsBySlot(slotType));
    OnPlayerSpawned.Raise();
    PlayerHealthContainer::Container().Init();
    return ship;
}

void GameManager::RetirePlayerFor(const Ship& successor) {
    // Half the collider's height is the radius that has to fit: a ship 20 long asks for 10 clear.
    // PLAYER is still the old ship here, and lends her heading and, without a berth, her place.
    SpawnStartData.SpawnPoint->SetPose(GetSpawnPoint(successor.GetDamageCollider()->Height / 2),
                                       PLAYER->Self().Rotation());
    // The trigger's object lasts the frame, so that the new ship's trigger can adopt what hangs under it.
    if (EntityActivationTrigger* trigger = ACTIVATION_TRIGGER) {
        // The object is reached through the component, so it has to be marked before the component
        // is destroyed.
        Destroy(trigger->Self());
        DestroyNow(trigger);
    }
    PLAYER->DestroyPendingNewShip();
}

// With no shop, or a shop without a spawn volume, the new ship takes the player's own place, so a
// player must exist.
Vec3 GameManager::GetSpawnPoint(float radius) const {
    const ShopSpawnVolume* berth = CurrentShop ? CurrentShop.Get()->SpawnVolume.Get() : nullptr;
    return berth ? berth->FindEmptyPointInBounds(radius) : GetPlayerPosition();
}

// The new ship is made before OnBeginPlay is raised and the camera is set, and OnShipPurchased
// comes last, so its listeners find the swap done.
void GameManager::ChangeShips() {
    if (!Current)
        return Log::Error("Game Manager: Failed to change ships, no instance of GameManager exists.");
    Current->RespawnShip();
    OnBeginPlay.Raise();
    InGameCamera::Instance()->SetToTargetPosition();
    OnShipPurchased.Raise();
}

void GameManager::CreateActivationTrigger() {
    ACTIVATION_TRIGGER = SceneObject::Create("Entity Activator").Add<EntityActivationTrigger>();
}

} // namespace skerrow
