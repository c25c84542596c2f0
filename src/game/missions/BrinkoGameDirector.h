#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/TimedActions.h"

#include <memory>

namespace skerrow {

class MissionGiver;
class Waypoint_Timed;

/// Every two minutes, while the player has no side mission, calls them to an idle hut nearby.
class FindMissionHut : public std::enable_shared_from_this<FindMissionHut> {
public:
    static constexpr float TIMER = 120;
    static constexpr int MAX_NUM_CHECKS = 5;
    static constexpr float MAX_DISTANCE = 120;

    /// The hut that calls.
    Ref<MissionGiver> Giver;
    Ref<Waypoint_Timed> Waypoint;
    TimedAction ActiveTimer;
    /// Checks since the current call began.
    int NumChecks = 0;
    bool IsInitialized = false;

    /// Starts the checks, once.
    void Initialize();

private:
    void SetupTimer();
    void FindMissionGiver();
    void SummonPlayer();
    void StashMissionGiverVisuals();
    void CleanupReferences();
    void DestroyWaypoint();
};

/// Brings side missions to the player once the story allows them.
class BrinkoGameDirector : public Component {
    REFLECTED(BrinkoGameDirector);

public:
    std::shared_ptr<FindMissionHut> FindHut = std::make_shared<FindMissionHut>();

protected:
    void OnFirstFrame() override;

private:
    Routine Start();
    void OnStoryStarted();
};

} // namespace skerrow
