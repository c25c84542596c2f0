#pragma once

#include "engine/base/Text.h"
#include "game/missions/Mission.h"

namespace skerrow {

/// Sends the player to pick up an item and deliver it.
class Mission_Fetch : public Mission {
    REFLECTED(Mission_Fetch);

public:
    static std::string GetItemIDToFetchFromSave(const SavedMissionData& data) {
        return std::string(Split(data.MissionInfo, '#').front());
    }
    static std::string GetPreviousItemIDFromSave(const SavedMissionData& data) { return data.InfoField(2); }

    // PENDING: the mission itself
};

} // namespace skerrow
