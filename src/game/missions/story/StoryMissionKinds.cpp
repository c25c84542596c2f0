/*
 * Runs the two kinds of waiting that story chapters build on: one starts after a delay, the other
 * when the player reaches Target or a countdown runs out. Initialize arms a timed event, whose
 * callback makes the chapter active, shows a message and calls virtual hooks. A flag,
 * HasTimerExpired or HasFoundTarget, records that the wait is over and is saved as text in
 * MissionInfo. SetData reads it back before the delayed Initialize, which then shortens or skips
 * the wait. CompleteMission removes the timed events.
 */
#include "game/missions/story/StoryMissionKinds.h"

#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "game/missions/GameEvent.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/ship/Ship.h"
#include "game/world/map/Waypoint.h"

#include <cmath>

namespace skerrow {
namespace {

constexpr float RestoredStartDelay = 1;
// Replaces Delay when a restored chapter had already started: with the second before Initialize,
// it is back about 1 + 3 = 4 seconds after the restore.
constexpr float ExpiredDelay = 3;
constexpr float RestoredLogDelay = 10;
// Added to Delay to give the number of one-second checks before the chapter gives up waiting: a
// Delay of 30 gives 90.
constexpr float DistanceTimerExtra = 60;
constexpr float NotificationSeconds = 5;

} // namespace

REFLECT(StoryMission_DelayedStart, StoryMission, FIELDS(DescriptionTimerExpired));
REFLECT(StoryMission_DistanceCheck, StoryMission,
        FIELDS(DescriptionInRange, GrimeyWindowDisplayTime, DisplayNameInRange, UseDistanceTimer));

// A chapter that begins after its delay.

void StoryMission_DelayedStart::Initialize() {
    StoryMission::Initialize();
    // A repeated Initialize drops the old timer first, so that one start is pending and not two.
    RemovePauseableEvent(DelayEvent);
    DelayEvent = InvokePauseable(
        this,
        [this] {
            if (!IsDestroyed() && !HasEnded())
                OnTimerExpired();
        },
        Delay);
    MissionManager::SaveActiveMissions();
}

void StoryMission_DelayedStart::OnTimerExpired() {
    PlayerProfile::LoadedProfile->SaveStory(ID, false);
    RemovePauseableEvent(DelayEvent);
    SetIsActive(true);
    HasTimerExpired = true;
    // Saved once HasTimerExpired is set, so a game closed after this resumes with the short delay
    // and not the full wait.
    MissionManager::SaveActiveMissions();
    InitializeStoryTimerExpired();
    // SetData marks the message as shown, so a restored chapter does not repeat it here.
    if (!HasShownMessage()) {
        UINotificationWindow::OpenWindow(Description.empty() ? DescriptionTimerExpired : Description,
                                         {this, &StoryMission_DelayedStart::OnMessageShownCallback});
        SetHasShownMessage(true);
    }
}

std::string StoryMission_DelayedStart::GetDescription() const {
    return HasTimerExpired ? GetRandomHint() : Description;
}

std::string StoryMission_DelayedStart::GetDescriptionForCaptainsLog() const {
    return HasTimerExpired ? DescriptionTimerExpired : Description;
}

SavedMissionData StoryMission_DelayedStart::GenerateSaveData() const {
    SavedMissionData data = StoryMission::GenerateSaveData();
    data.MissionInfo = std::string(BoolText(HasTimerExpired));
    return data;
}

void StoryMission_DelayedStart::SetData(const SavedMissionData& data) {
    StoryMission::SetData(data);
    // Text that does not parse counts as not expired, and the full Delay runs again.
    HasTimerExpired = ParseBool(data.MissionInfo).value_or(false);
    if (HasTimerExpired)
        Delay = ExpiredDelay;
    SetHasShownMessage(true);
    InitializeLater(RestoredStartDelay);
}

void StoryMission_DelayedStart::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission::CompleteMission();
    RemovePauseableEvent(DelayEvent);
}

// A chapter that sends the player to a place.

void StoryMission_DistanceCheck::Initialize() {
    StoryMission::Initialize();
    RemovePauseableEvent(DistanceEvent);
    RemovePauseableEvent(ShowDescriptionEvent);
    // Comes before the test of HasFoundTarget and the first check, so a chapter can still set its
    // Target in this hook.
    InitializeStory();
    if (!HasFoundTarget) {
        StartDistanceCheck();
        return;
    }
    FoundTarget_DistanceCheck();
    InvokePauseable(
        this,
        [this] {
            if (!IsDestroyed() && !HasEnded())
                UINotificationWindow::OpenWindow(GetDescriptionForCaptainsLog(), {});
        },
        RestoredLogDelay);
}

void StoryMission_DistanceCheck::StartDistanceCheck() {
    RemovePauseableEvent(DistanceEvent);
    DistanceTimer = static_cast<int>(std::nearbyint(Delay + DistanceTimerExtra));
    DistanceEvent = InvokePauseable(this, &StoryMission_DistanceCheck::CheckDistance, 1, true);
}

void StoryMission_DistanceCheck::CheckDistance() {
    if (IsDestroyed() || HasEnded()) {
        RemovePauseableEvent(DistanceEvent);
        return;
    }
    // Time runs on while the ship is missing or dead, but giving up needs a living one: if the
    // count falls below 1 meanwhile, the next check that finds the ship alive acts on it.
    --DistanceTimer;
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || ship->IsDead())
        return;
    if (DistanceTo(ship->Self().Position(), Target) <= DISTANCE_CHECK) {
        RemovePauseableEvent(DistanceEvent);
        RemovePauseableEvent(ShowDescriptionEvent);
        FoundTarget_DistanceCheck();
    } else if (!HasFoundTarget && UseDistanceTimer && DistanceTimer < 1) {
        // DistanceEvent keeps running after a timeout, so a player who arrives later still gets
        // FoundTarget_DistanceCheck; HasFoundTarget keeps the timeout from coming twice.
        RemovePauseableEvent(ShowDescriptionEvent);
        FoundTarget_Timeout();
    }
}

void StoryMission_DistanceCheck::FoundTarget_DistanceCheck() {
    SetIsActive(true);
    HasFoundTarget = true;
    UINotificationWindow::OpenWindow(DescriptionInRange, NotificationSeconds,
                                     {this, [this] { SetHasShownMessage(true); }});
    PlaceWaypoint();
}

// Giving up sets the same flag as arriving, so a save made afterwards is restored through
// FoundTarget_DistanceCheck.
void StoryMission_DistanceCheck::FoundTarget_Timeout() {
    if (!HasFoundTarget) {
        SetIsActive(true);
        HasFoundTarget = true;
        OnShowDescription();
    }
    PlaceWaypoint();
}

void StoryMission_DistanceCheck::PlaceWaypoint() {
    // The old waypoint goes first, since a timeout followed by an arrival places one twice.
    RemoveWaypoint();
    Point = Waypoint::GetWaypoint(Target, true, SpriteColor);
}

void StoryMission_DistanceCheck::OnShowDescription() {
    UINotificationWindow::OpenWindow(Description, GrimeyWindowDisplayTime,
                                     {this, [this] { SetHasShownMessage(true); }});
}

void StoryMission_DistanceCheck::RemoveWaypoint() {
    SendHome(Point);
}

std::string StoryMission_DistanceCheck::GetDisplayName() const {
    // Compares with the field's default text: a chapter that sets no in-range name of its own
    // keeps DisplayName throughout.
    const bool renamed =
        HasFoundTarget && DisplayNameInRange != "What name to show after in range" && !DisplayName.empty();
    return renamed ? DisplayNameInRange : DisplayName;
}

std::string StoryMission_DistanceCheck::GetDescriptionForCaptainsLog() const {
    return HasFoundTarget && !DescriptionInRange.empty() ? DescriptionInRange : Description;
}

std::string StoryMission_DistanceCheck::GetDescription() const {
    return GetRandomHint();
}

SavedMissionData StoryMission_DistanceCheck::GenerateSaveData() const {
    SavedMissionData data = StoryMission::GenerateSaveData();
    data.TargetPositions = {Target};
    data.MissionInfo = std::string(BoolText(HasFoundTarget));
    return data;
}

void StoryMission_DistanceCheck::SetData(const SavedMissionData& data) {
    StoryMission::SetData(data);
    HasFoundTarget = ParseBool(data.MissionInfo).value_or(false);
    SetHasShownMessage(true);
    // A save without a position leaves Target at the value it already has.
    if (!data.TargetPositions.empty())
        Target = data.TargetPositions.front();
    InitializeLater(RestoredStartDelay);
}

void StoryMission_DistanceCheck::CompleteMission() {
    if (HasEnded())
        return;
    StoryMission::CompleteMission();
    RemovePauseableEvent(DistanceEvent);
    RemovePauseableEvent(ShowDescriptionEvent);
    RemoveWaypoint();
}

} // namespace skerrow
