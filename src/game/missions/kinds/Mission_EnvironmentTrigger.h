/*
 * Declares the sightseeing missions as one counting base and two thin kinds. A new kind overrides
 * TriggerType, the name and the description, and inherits the counting as it is.
 */
#pragma once

#include "game/missions/Mission.h"
#include "game/world/triggers/EnvironmentTriggers.h"

namespace skerrow {

/// Sightseeing: each pass through a sight of its kind counts, the same one again once it has re-armed.
class Mission_EnvironmentTrigger : public Mission {
    REFLECTED(Mission_EnvironmentTrigger);

public:
    // Decides which events count. The handler asks for it at each event and not when it is
    // attached, so the override of the actual kind applies. A kind that leaves it alone counts
    // events of type NONE.
    virtual E_ENVIRONMENT_TRIGGER_TYPE TriggerType() const { return E_ENVIRONMENT_TRIGGER_TYPE::NONE; }

    void Initialize() override;
    void SetData(const SavedMissionData& data) override;
    void OnMissionCancelled() override;

private:
    void OnEnvironmentTriggerActivated(ITriggerableEvent& trigger);
};

class Mission_BirdWatching : public Mission_EnvironmentTrigger {
    REFLECTED(Mission_BirdWatching);

public:
    std::string MessageName() const override { return "Bird Watching"; }
    E_ENVIRONMENT_TRIGGER_TYPE TriggerType() const override { return E_ENVIRONMENT_TRIGGER_TYPE::BIRDS; }
    std::string GetDescription() const override;
};

class Mission_WhaleWatching : public Mission_EnvironmentTrigger {
    REFLECTED(Mission_WhaleWatching);

public:
    std::string MessageName() const override { return "Whale Watching"; }
    E_ENVIRONMENT_TRIGGER_TYPE TriggerType() const override { return E_ENVIRONMENT_TRIGGER_TYPE::WHALE; }
    std::string GetDescription() const override;
};

} // namespace skerrow
