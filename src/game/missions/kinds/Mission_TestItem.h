#pragma once

#include "game/missions/Mission.h"

namespace skerrow {

/// Lends the player an item to try out on enemies.
class Mission_TestItem : public Mission {
    REFLECTED(Mission_TestItem);

public:
    static std::string GetItemIDToTestFromSave(const SavedMissionData& data) { return data.InfoField(0); }
    static std::string GetPreviousItemIDFromSave(const SavedMissionData& data) { return data.InfoField(1); }

    std::string ItemIDToTest;

    // PENDING: the mission itself
    std::string GetDescription() const override { return DisplayName; }
    void Initialize() override {}
    void OnMissionCancelled() override {}
};

} // namespace skerrow
