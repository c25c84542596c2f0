#pragma once

#include "game/missions/story/StoryMissionKinds.h"

#include <array>

namespace skerrow {

class AIEntityCampZone;
class SceneObject;
class BrinkoAIEntity;
class SplineMover;
class SplinePath;

/// A treasure convoy: a gold boat between two guards that sail a fixed route. It sets off when the player first
/// comes near, or after a minute of waiting, and then sails only while the player keeps close, as an escort would.
/// Sinking the gold boat drops its chest, and taking the chest ends the chapter.
class Story_FindGoldBoat : public StoryMission_DelayedStart {
    REFLECTED(Story_FindGoldBoat);

public:
    static constexpr float StartDistance = 12;
    static constexpr float FollowDistance = 8;

    Ref<SplinePath> Medium_GoldBoatPathPrefab;
    Ref<SplineMover> GoldBoatPrefab;
    Ref<SplineMover> GoldBoatGuardPrefab;
    /// The spacing of the three boats along the route, in seconds of sailing.
    float GoldBoatPathOffset = 1;
    /// One-second checks left before the convoy sets off without the player.
    float WaypointDelay = 60;

    Ref<SplinePath> GoldBoatPath;
    Ref<SplineMover> GoldBoat;
    std::array<Ref<SplineMover>, 2> GoldBoatGuards;
    Ref<AIEntityCampZone> Camp;
    std::vector<Ref<BrinkoAIEntity>> Entities;
    Ref<Waypoint> Point;
    /// The start check, then the follow check.
    TimedAction DistanceCheck;

    void CompleteMission() override;

protected:
    void InitializeStory() override;

private:
    void GetPath();
    void GetGoldBoatAndGuards();
    void GetDistanceCheck();
    void SetUpCompletionEvent();
    void StartGoldBoatsSplines();
    // Given the ship of the moment rather than the one at the start, which a ship change or a respawn replaces.
    void CheckDistanceToStartMoveGoldBoat(const SceneObject* ship, const SceneObject& goldBoat);
    void CheckDistanceToResumeMoveGoldBoat(const SceneObject* ship, const SceneObject& goldBoat);
    /// The player's ship while it is afloat.
    static const SceneObject* LiveShip();
    void RemoveWaypoint();
    /// The three movers, first guard, gold boat, second guard; missing ones are empty.
    std::array<Ref<SplineMover>, 3> Convoy() const;
};

} // namespace skerrow
