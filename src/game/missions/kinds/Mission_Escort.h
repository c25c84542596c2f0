#pragma once

#include "engine/scene/Routine.h"
#include "game/missions/Mission.h"

namespace skerrow {

class BrinkoFriend;
class MissionGiver;
class Waypoint;

/// A flotilla of friendly ships to bring to another hut: enough of them must live to get there, and a timed one must
/// get there in time.
class Mission_Escort : public Mission {
    REFLECTED(Mission_Escort);

public:
    static constexpr FloatRange TargetRange{35, 150};

    Ref<BrinkoFriend> FriendToEscort;
    /// Sent beyond the number that must arrive.
    int NumExtraToSpawn = 3;
    Ref<MissionGiver> Target;
    std::vector<Ref<BrinkoFriend>> SpawnedFriends;
    Ref<Waypoint> Pointer;
    int NumAlive = 0;
    RoutineHandle TimerRoutine;

    std::string MessageName() const override { return "Escort"; }
    std::string GetDescription() const override;
    /// Not at the only idle hut of its waters, with nowhere to bring the flotilla.
    bool CanBeOfferedBy(const MissionGiver& giver) const override;
    void SetMissionRewards(bool isHighReward, bool highNumberRewards) override;
    void Initialize() override;
    void OnMissionCancelled() override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;

    /// One of the flotilla went down.
    void CheckNumAlive();

protected:
    int NumDaysToComplete() const override { return 1; }

private:
    void SetTarget(MissionGiver& hut);
    void SpawnFlotilla(Vec3 center);
    void StartCountdown();
    void Listen();
    void OnReached(MissionGiverBase& giver);
    Routine TickTimer();
    /// Those still afloat, in the order they were spawned.
    std::vector<Ref<BrinkoFriend>> Survivors() const;
};

} // namespace skerrow
