#pragma once

#include "engine/base/Enum.h"
#include "game/core/pools/PoolIds.h"
#include "game/missions/Mission.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class CollectableItem_MoveToPlayer;
class SceneObject;

/// What a collect mission counts; the last three are creatures that live around mission huts.
ENUM(E_MISSION_COLLECT_TYPE, GOLD, GOODS, SCRAP, CHEST, CRAB, SNAIL, TOAD);

/// Asks the player to gather so much of one kind of pickup, anywhere at sea.
class Mission_Collect : public Mission {
    REFLECTED(Mission_Collect);

public:
    E_MISSION_COLLECT_TYPE CollectType = E_MISSION_COLLECT_TYPE::GOLD;

    std::string MessageName() const override { return "Collect"; }
    std::string GetDescription() const override;
    void Initialize() override;
    void SetData(const SavedMissionData& data) override;
    void OnMissionCancelled() override;

    virtual void OnCollected(E_MISSION_COLLECT_TYPE type, int amount);
};

/// Creatures from the forts: it counts nothing, and ends only when it is cancelled or runs out.
class Mission_CollectCreature : public Mission {
    REFLECTED(Mission_CollectCreature);

public:
    std::string GetDescription() const override { return "Collect creatures from Fort Chunks"; }
    void Initialize() override {}
    void OnMissionCancelled() override {}
};

/// The rum hunt: three wrecks come up on free hut places of the player's waters, each ringed by bottles and with one
/// piece of mending scrap, and the bottles picked up count. At the end the leftovers go and the places are free again.
class Mission_CollectWorld : public Mission {
    REFLECTED(Mission_CollectWorld);

public:
    static constexpr int NUM_SHIPWRECKS_TO_SPAWN = 3;
    static constexpr float SPAWN_MULTIPLIER = 1.25f;
    /// The ring of bottles and scrap about a wreck.
    static constexpr FloatRange SPAWN_RANGE{1, 3};

    E_COLLECTABLE_ITEM CollectableToSpawn = E_COLLECTABLE_ITEM::MISSION_RUM;
    std::vector<Ref<SceneObject>> ShipwreckPrefabs;
    std::vector<Ref<CollectableItem_MoveToPlayer>> SpawnedCollectibles;
    std::vector<Ref<SceneObject>> SpawnedShipwrecks;
    /// Whose free hut places the wrecks took.
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::ORC;

    std::string MessageName() const override { return "Collect"; }
    std::string GetDescription() const override;
    void Initialize() override;
    void OnMissionCancelled() override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;

    /// The waters that the ship is in.
    static E_WORLD_LOCALE NearestPlayerLocale();
    /// Bottles about each wreck. At least one, so that a short hunt can still be finished.
    int BottlesPerWreck() const;

protected:
    bool DetermineIsAvailable(bool isHighReward) const override;

private:
    static bool HasRequiredEmptyPositions();
    void SpawnCollectibles();
    void SpawnWreck(Vec3 position);
    void SpawnCollectables(Vec3 center, int count);
    void SpawnHealth(Vec3 center);
    void OnCollected(ObjectId instanceId);
    void MissionCleanup();
    void StopListening();
};

} // namespace skerrow
