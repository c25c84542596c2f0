#pragma once

#include "engine/assets/Asset.h"
#include "game/profile/records/SavedMissionData.h"

namespace skerrow {

/// A mission of the catalogue or, copied, a running one.
class Mission : public Asset {
    REFLECTED(Mission);

public:
    static const std::vector<Ref<Mission>>& AllMissions();
    /// Logs an error for an unknown id, unless it is blank.
    static Ref<Mission> GetMissionById(std::string_view id);

    /// In lower case, since that is how profiles save it.
    std::string ID = "mission id";

    // PENDING: everything a mission does, and its state in both directions of the save record
    virtual SavedMissionData GenerateSaveData() const { return {.ID = ID}; }
    virtual void SetData(const SavedMissionData&) {}
};

} // namespace skerrow
