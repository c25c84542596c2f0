#pragma once

#include "game/missions/Mission.h"
#include "game/ship/TargetTypes.h"

namespace skerrow {

class IDamageable;
class MissionKillZone;
class Waypoint;

/// Sink a number of enemies of a drawn kind and size.
class Mission_Kill : public Mission {
    REFLECTED(Mission_Kill);

public:
    /// EVERYTHING counts any unit.
    E_TARGETABLE_TYPE TargetType = E_TARGETABLE_TYPE::EVERYTHING;
    /// DEFAULT counts any size.
    E_ENTITY_SIZE TargetSize = E_ENTITY_SIZE::DEFAULT;

    std::string MessageName() const override { return "Kill"; }
    std::string GetDescription() const override;
    void Initialize() override;
    void OnMissionCancelled() override;
    void SetMissionRewards(bool isHighReward, bool highNumberRewards) override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;

    /// Whether a kill of that unit counts.
    bool Counts(const IDamageable& unit) const;

private:
    void OnEnemyKilled(IDamageable& unit);
    void StopListening();
    void DrawAnyTarget();
};

/// Sink the one guard of a kill zone. No hut offers it: it only comes back from older saves.
class Mission_KillSpecial : public Mission {
    REFLECTED(Mission_KillSpecial);

public:
    /// A zone holding one guard.
    Ref<MissionKillZone> MissionCampZone;
    /// The zone's copy in the world.
    Ref<MissionKillZone> SpawnedKillZone;
    Ref<Waypoint> Pointer;

    std::string MessageName() const override { return "Kill"; }
    std::string GetDescription() const override;
    void Initialize() override;
    void OnMissionCancelled() override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;

protected:
    bool DetermineIsAvailable(bool isHighReward) const override;

private:
    void OnEnemyKilled(IDamageable& unit);
    void StopListening();
    void RemovePointer();
};

} // namespace skerrow
