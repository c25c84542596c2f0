#pragma once

#include "engine/base/Text.h"
#include "game/missions/Mission.h"

namespace skerrow {

ENUM(E_FETCH_STATE, EQUIPPING, PICKUP, DELIVER);

/// Sends the player to pick up an item and deliver it.
class Mission_Fetch : public Mission {
    REFLECTED(Mission_Fetch);

public:
    static std::string GetItemIDToFetchFromSave(const SavedMissionData& data) {
        return std::string(Split(data.MissionInfo, '#').front());
    }
    static std::string GetPreviousItemIDFromSave(const SavedMissionData& data) { return data.InfoField(2); }

    std::string FetchItemID;
    E_FETCH_STATE FetchState = E_FETCH_STATE::PICKUP;
    /// The hut that the item is picked up at.
    Ref<MissionGiverBase> Target;

    // PENDING: the mission itself
    void GiveItem() {}
    std::string GetDescription() const override { return DisplayName; }
    void Initialize() override {}
    void OnMissionCancelled() override {}
};

} // namespace skerrow
