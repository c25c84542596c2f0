#pragma once

#include "engine/base/Enum.h"
#include "game/missions/Mission.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class Barge;
class BargeTrigger;
class MissionGiver;
class SceneObject;
class Waypoint;

/// A vessel waits at an empty hut place near another hut; the ship picks it up there and tows it to the giver.
class Mission_TowDelivery : public Mission {
    REFLECTED(Mission_TowDelivery);

public:
    NESTED_ENUM(E_TOW_STATE, PICKUP, DELIVER);

    /// How far from the giver the hut lies that the vessel waits by.
    static constexpr FloatRange PickupHutRange{35, 150};

    Ref<BargeTrigger> TriggerToSpawn;
    Ref<Barge> BargeToSpawn;
    /// The vessel, both where it waits and in tow.
    Ref<SceneObject> MeshToSpawn;
    Ref<BargeTrigger> SpawnedTrigger;
    Ref<Barge> SpawnedBarge;
    Ref<Waypoint> SpawnedWaypoint;
    E_TOW_STATE TowState = E_TOW_STATE::PICKUP;
    /// Whose empty hut place the pick-up took.
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::HUMAN;

    std::string GetDescription() const override { return "Tow & Deliver the ship"; }
    /// Not at a hut with no other hut in reach, whose vessel would have nowhere to wait.
    bool CanBeOfferedBy(const MissionGiver& giver) const override;
    void Initialize() override;
    void OnMissionCancelled() override { MissionCleanup(); }
    void CompleteMission() override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;

    static E_WORLD_LOCALE NearestPlayerLocale();
    /// Whether the ship's waters have an empty hut place left.
    static bool GetNumAvailable();
    void SetupBargeTrigger(Vec3 position);
    void SpawnBargeOnPlayer();
    void MissionCleanup();

protected:
    bool DetermineIsAvailable(bool isHighReward) const override;

private:
    void HookVessel();
    void Listen();
    void OnCollected(ObjectId instanceId);
    void OnGiverReached(MissionGiverBase& giver);
};

} // namespace skerrow
