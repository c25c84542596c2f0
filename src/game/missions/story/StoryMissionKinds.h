#pragma once

#include "game/missions/StoryMission.h"

namespace skerrow {

class Waypoint;

/// A chapter that begins a while after it is given.
class StoryMission_DelayedStart : public StoryMission {
    REFLECTED(StoryMission_DelayedStart);

public:
    std::string DescriptionTimerExpired = "What do I say when Timer Expired?";
    TimedAction DelayEvent;
    /// Saved.
    bool HasTimerExpired = false;

    std::string GetDescriptionForCaptainsLog() const override;
    std::string GetDescription() const override;
    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;
    void Initialize() override;
    void CompleteMission() override;

protected:
    virtual void InitializeStoryTimerExpired() { InitializeStory(); }
    virtual void OnMessageShownCallback() {}
    /// The start: the chapter becomes active and shows its first message once.
    void OnTimerExpired();
};

/// A chapter that sends the player to a place.
class StoryMission_DistanceCheck : public StoryMission {
    REFLECTED(StoryMission_DistanceCheck);

public:
    static constexpr float DISTANCE_CHECK = 45;

    std::string DescriptionInRange = "What do I say when discovered?";
    float GrimeyWindowDisplayTime = 5;
    std::string DisplayNameInRange = "What name to show after in range";
    /// Give up waiting once the distance timer has run out.
    bool UseDistanceTimer = true;
    TimedAction ShowDescriptionEvent;
    TimedAction DistanceEvent;
    Ref<Waypoint> Point;
    /// The place to reach, set by the chapter.
    Vec3 Target{300, 0, 0};
    /// Reached, or given up on; saved.
    bool HasFoundTarget = false;
    int DistanceTimer = 60;

    /// Just short of the target, for the debug tools.
    Vec3 GetTeleportTargetPosition() const { return Target + Vec3(0, 0, -5); }

    SavedMissionData GenerateSaveData() const override;
    void SetData(const SavedMissionData& data) override;
    std::string GetDisplayName() const override;
    std::string GetDescriptionForCaptainsLog() const override;
    std::string GetDescription() const override;
    void Initialize() override;
    void CompleteMission() override;

protected:
    virtual void OnShowDescription();
    virtual void FoundTarget_DistanceCheck();
    /// Sends the waypoint home, and forgets it.
    virtual void RemoveWaypoint();

private:
    void StartDistanceCheck();
    void CheckDistance();
    void FoundTarget_Timeout();
    void PlaceWaypoint();
};

} // namespace skerrow
