#pragma once

#include "engine/base/Enum.h"
#include "game/core/data/Ranges.h"
#include "game/missions/Mission.h"

namespace skerrow {

class Barge;
class SceneObject;
class MissionGiver;
class Waypoint;

ENUM(E_CARGO_TYPE, BARREL, CART, HAY, STATUE, TANK, TOWER, WOOD);

/// What a cargo barge carries, and the load that shows it.
struct CargoMeshData {
    RECORD(CargoMeshData);

    E_CARGO_TYPE CargoType = E_CARGO_TYPE::BARREL;
    Ref<SceneObject> MeshGo;
};

/// One barge still to be brought to its hut.
struct CargoDeliveryData {
    Ref<Barge> CargoToDeliver;
    Ref<MissionGiver> Target;
    Ref<Waypoint> Pointer;
};

/// Hooks a cargo barge behind the ship for each hut that awaits one; each hut reached takes its barge off the rope.
class Mission_Delivery : public Mission {
    REFLECTED(Mission_Delivery);

public:
    Ref<Barge> BargePrefab;
    CargoMeshData CargoData;
    /// The deliveries still open, in the order the barges hang on the rope.
    std::vector<CargoDeliveryData> DeliveryData;
    /// How far from the ship its huts may lie.
    FloatRange DistanceRange{35, 150};

    std::string MessageName() const override { return "Delivery"; }
    /// A towing item and a rope of cargo would tangle: refused, with a word why.
    bool CanAcceptMission() const override;
    std::string GetDescription() const override;
    void Initialize() override;
    void OnMissionCancelled() override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;

    /// Whether the ship's waters hold enough idle huts for the largest load.
    bool GetNumAvailableHuts() const;

protected:
    bool DetermineIsAvailable(bool isHighReward) const override;

private:
    void AddDelivery(MissionGiver& hut);
    void Listen();
    void StopListening();
    void OnReached(MissionGiverBase& giver);
};

} // namespace skerrow
