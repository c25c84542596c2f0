/*
 * Counts sights of one type, reported through MissionManager::OnEnvironmentTriggerActivated, up to
 * the required number. The base class does all the listening and counting; the subclasses supply
 * the type to match and the text. New and restored missions attach the same handler, in Initialize
 * and SetData.
 */
#include "game/missions/kinds/Mission_EnvironmentTrigger.h"

#include "engine/scene/Reflect.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/MissionProgress.h"

namespace skerrow {

REFLECT(Mission_EnvironmentTrigger, Mission);
REFLECT(Mission_BirdWatching, Mission_EnvironmentTrigger);
REFLECT(Mission_WhaleWatching, Mission_EnvironmentTrigger);

void Mission_EnvironmentTrigger::Initialize() {
    MissionManager::OnEnvironmentTriggerActivated.Add(this, &Mission_EnvironmentTrigger::OnEnvironmentTriggerActivated);
}

void Mission_EnvironmentTrigger::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    MissionManager::OnEnvironmentTriggerActivated.Add(this, &Mission_EnvironmentTrigger::OnEnvironmentTriggerActivated);
}

void Mission_EnvironmentTrigger::OnMissionCancelled() {
    MissionManager::OnEnvironmentTriggerActivated.Remove(this,
                                                         &Mission_EnvironmentTrigger::OnEnvironmentTriggerActivated);
}

void Mission_EnvironmentTrigger::OnEnvironmentTriggerActivated(ITriggerableEvent& trigger) {
    // Other sights raise the same event, so a whale must not advance a bird mission.
    if (trigger.EventType() != TriggerType())
        return;
    if (!AddProgress(*this, 1))
        return;
    // Cancelling does nothing here but detach the handler, so it also serves to stop listening
    // before the mission completes.
    OnMissionCancelled();
    CompleteMission();
}

std::string Mission_BirdWatching::GetDescription() const {
    return fmt::format("Find {} birds from around the world", RequiredAmount);
}

std::string Mission_WhaleWatching::GetDescription() const {
    return fmt::format("Find {} whales from around the world", RequiredAmount);
}

} // namespace skerrow
