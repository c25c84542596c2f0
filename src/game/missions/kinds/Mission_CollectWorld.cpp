/*
 * Runs a hunt for bottles strewn around wrecks. Initialize picks free hut places and fills them,
 * while SetData rebuilds the scene near the saved places; both then listen for world pickups. A
 * pickup is matched by instance id against SpawnedCollectibles, and only a match counts. Finishing
 * and cancelling share MissionCleanup, which needs Locale to be the one that the places were taken
 * from.
 */
#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Enums.h"
#include "game/core/statics/Places.h"
#include "game/core/statics/Texts.h"
#include "game/missions/MissionGiverBase.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/MissionProgress.h"
#include "game/missions/kinds/Mission_Collect.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/pickups/CollectableItem_MoveToPlayer.h"

#include <cmath>

namespace skerrow {
namespace {

/// The wrecks lie this far from the hut that sent the player.
constexpr FloatRange WreckRange{30, 90};
/// The scrap lies at one of the later points of a ring of this many about its wreck.
constexpr int HealthRingPoints = 10;
// Random.Int draws from this point upwards, which keeps the scrap off the first half of the ring.
constexpr int HealthRingFirst = 5;
/// More than this many free places, and the hunt can be offered.
constexpr int PlacesNeeded = 2;

const Quat Unturned(1, 0, 0, 0);

// Levels up to 9 get the small piece, 10 to 19 the medium one, and 20 upwards the large one.
E_COLLECTABLE_ITEM HealthForLevel(int level) {
    if (level < 10)
        return E_COLLECTABLE_ITEM::HEALTH_SMALL;
    return level < 20 ? E_COLLECTABLE_ITEM::HEALTH_MEDIUM : E_COLLECTABLE_ITEM::HEALTH_LARGE;
}

} // namespace

REFLECT(Mission_CollectWorld, Mission, FIELDS(CollectableToSpawn, ShipwreckPrefabs));

// Falls back to HUMAN while there is no ship or no chunk manager to ask, so callers get a usable
// locale in any case.
E_WORLD_LOCALE Mission_CollectWorld::NearestPlayerLocale() {
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!ChunkManager::Current || !player)
        return E_WORLD_LOCALE::HUMAN;
    return ChunkManager::Current->GetLocaleByPosition(player->Self().Position());
}

// The comparison is strict: with PlacesNeeded at 2 it takes three free places, one for each wreck.
bool Mission_CollectWorld::HasRequiredEmptyPositions() {
    return ChunkManager::Current &&
           ChunkManager::Current->GetNumEmptyHutPositions(NearestPlayerLocale()) > PlacesNeeded;
}

bool Mission_CollectWorld::DetermineIsAvailable(bool isHighReward) const {
    return Mission::DetermineIsAvailable(isHighReward) && HasRequiredEmptyPositions();
}

// The integer share is raised by a quarter and rounded up, which also makes good what the division
// drops. For 11 bottles the share is 3, then 3.75, then 4 a wreck, or 12 in all; for 2 bottles the
// share is 0 and the minimum of 1 still lays out 3.
int Mission_CollectWorld::BottlesPerWreck() const {
    const int share = RequiredAmount / NUM_SHIPWRECKS_TO_SPAWN;
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(share) * SPAWN_MULTIPLIER)));
}

std::string Mission_CollectWorld::GetDescription() const {
    return fmt::format("Collect {} {} of rum. Look near shipwrecks.", RequiredAmount,
                       BrinkoStatics::GetPluralWord(RequiredAmount, "bottle", "bottles"));
}

void Mission_CollectWorld::Initialize() {
    SpawnCollectibles();
    MissionManager::OnCollectedWorld.Add(this, &Mission_CollectWorld::OnCollected);
}

void Mission_CollectWorld::SpawnCollectibles() {
    SpawnedCollectibles.clear();
    SpawnedShipwrecks.clear();
    // Kept for the whole mission, since the ship may have sailed into other waters by the time the
    // places are given back.
    Locale = NearestPlayerLocale();
    if (!ChunkManager::Current)
        return;
    // A mission without a giver measures the wreck distance from the player instead.
    const Vec3 giver = Giver ? Giver->WorldPosition() : GameManager::GetPlayerPosition();
    for (int i = 0; i < NUM_SHIPWRECKS_TO_SPAWN; ++i)
        SpawnWreck(ChunkManager::Current->GetRandomEmptyHutPositionInRange(Locale, WreckRange, giver));
}

void Mission_CollectWorld::SpawnWreck(Vec3 position) {
    // With no prefabs there is no wreck to see, but the bottles are still laid out and the hunt
    // can be finished.
    if (!ShipwreckPrefabs.empty()) {
        SceneObject& wreck = SpawnCopy(*GetRandom(ShipwreckPrefabs), position, Unturned);
        wreck.SetActive(true);
        SpawnedShipwrecks.push_back(wreck);
    }
    SpawnHealth(position);
    SpawnCollectables(position, BottlesPerWreck());
}

void Mission_CollectWorld::SpawnCollectables(Vec3 center, int count) {
    if (!BrinkoObjectManager::Instance)
        return;
    for (int i = 0; i < count; ++i) {
        const Ref<CollectableItem_MoveToPlayer> bottle =
            BrinkoObjectManager::Instance->GetCollectable<CollectableItem_MoveToPlayer>(CollectableToSpawn);
        // A bottle that cannot be had leaves a gap in the ring; the others keep their points, as
        // these depend on i and count alone.
        if (!bottle)
            continue;
        const float radius = SPAWN_RANGE.GetRandom();
        bottle->Self().SetPosition(BrinkoStatics::GetPositionOnCircle(center, i, count, radius));
        bottle->Self().SetActive(true);
        SpawnedCollectibles.push_back(bottle);
    }
}

// The scrap is not added to SpawnedCollectibles, so picking it up does not advance the count and
// MissionCleanup leaves it where it lies.
void Mission_CollectWorld::SpawnHealth(Vec3 center) {
    const Ref<Ship> player = GameManager::GetPlayer();
    if (!BrinkoObjectManager::Instance || !player)
        return;
    const Ref<CollectableItem_MoveToPlayer> scrap =
        BrinkoObjectManager::Instance->GetCollectable<CollectableItem_MoveToPlayer>(
            HealthForLevel(PlayerProfile::LoadedLevel()));
    if (!scrap)
        return;
    const int point = Random.Int(HealthRingFirst, HealthRingPoints + 1);
    const float radius = SPAWN_RANGE.GetRandom();
    // Each piece is worth a third of the ship's initial health, so the three together come to
    // about one full repair.
    scrap->Amount = player->InitialHealth / 3;
    scrap->Self().SetPosition(Flat(BrinkoStatics::GetPositionOnCircle(center, point, HealthRingPoints, radius)));
    scrap->Self().SetActive(true);
}

void Mission_CollectWorld::OnCollected(ObjectId instanceId) {
    const auto bottle = std::ranges::find_if(SpawnedCollectibles, [&](const Ref<CollectableItem_MoveToPlayer>& each) {
        return each && each->Self().InstanceId() == instanceId;
    });
    // Other pickups of the world and the barges' triggers report here too.
    if (bottle == SpawnedCollectibles.end())
        return;
    // Copied out first, because erasing destroys the list's own reference and the bottle is still
    // needed for the next step.
    const Ref<CollectableItem_MoveToPlayer> taken = *bottle;
    SpawnedCollectibles.erase(bottle);
    StashOrDestroy(taken);
    if (!AddProgress(*this, 1))
        return;
    // Listening ends and the leftovers go before the mission completes, so no leftover bottle can
    // count after the end.
    StopListening();
    MissionCleanup();
    CompleteMission();
}

void Mission_CollectWorld::StopListening() {
    MissionManager::OnCollectedWorld.Remove(this, &Mission_CollectWorld::OnCollected);
}

void Mission_CollectWorld::MissionCleanup() {
    // The exchange empties the member before the loop runs, so a second cleanup finds nothing to
    // remove and no place to give back twice.
    for (const Ref<CollectableItem_MoveToPlayer>& bottle : std::exchange(SpawnedCollectibles, {})) {
        if (!bottle)
            continue;
        // Pooled bottles return to their pool at once; the others stay until they are out of
        // sight.
        if (bottle->Self().Get<PoolObject>())
            Stash(bottle);
        else
            bottle->Self().Add<DestroyWhenOffscreen>();
    }
    for (const Ref<SceneObject>& wreck : std::exchange(SpawnedShipwrecks, {})) {
        if (!wreck)
            continue;
        // The place is handed back while the wreck still exists, since its position is what names
        // the place.
        if (ChunkManager::Current)
            ChunkManager::Current->GiveHutPosition(Locale, Flat(wreck->Position()));
        wreck->Add<DestroyWhenOffscreen>();
    }
}

void Mission_CollectWorld::OnMissionCancelled() {
    MissionCleanup();
    StopListening();
}

// Saves the locale and the wreck places but not the bottles, which SetData lays out afresh.
SavedMissionData Mission_CollectWorld::GenerateSaveData() const {
    SavedMissionData data = Mission::GenerateSaveData();
    data.MissionInfo = EnumName(Locale);
    data.TargetPositions.clear();
    for (const Ref<SceneObject>& wreck : SpawnedShipwrecks)
        if (wreck)
            data.TargetPositions.push_back(Flat(wreck->Position()));
    return data;
}

void Mission_CollectWorld::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    SpawnedCollectibles.clear();
    SpawnedShipwrecks.clear();
    BrinkoStatics::TryParseEnum(std::string_view(data.MissionInfo), Locale);
    // Every restore lays out all the bottles again, while the count goes on from the saved one.
    for (int i = 0; i < NUM_SHIPWRECKS_TO_SPAWN && ChunkManager::Current; ++i) {
        // A record with two places restores wrecks 0 and 1 near them, and wreck 2 near the saved
        // source position.
        const Vec3 near = i < CountOf(data.TargetPositions) ? data.TargetPositions[i] : data.SourcePosition;
        SpawnWreck(ChunkManager::Current->GetEmptyHutPositionNear(Locale, near));
    }
    MissionManager::OnCollectedWorld.Add(this, &Mission_CollectWorld::OnCollected);
}

} // namespace skerrow
