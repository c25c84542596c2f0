#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "game/world/WorldLocale.h"

#include <string>
#include <vector>

namespace skerrow {

ENUM(E_STRUCTURE_PROGRESS_STATE, INVALID = -1, IDLE, BUILDING, BUYING_SERVICE, PREPARING_SERVICE, READY_TO_COLLECT);

/// Whether one of a structure's services was ever bought, and how often it was given.
struct OwnedAmountData {
    bool Owned = false;
    int Amount = 0;

    bool operator==(const OwnedAmountData&) const = default;
};

/// A structure on a captured site.
struct SavedStructureData {
    std::string Id;
    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::ORC;
    Vec3 Position{};
    /// In seconds, as of SaveDate.
    int CurrentBuildTime = 0;
    int TargetBuildTime = 0;
    DateTime SaveDate;
    E_STRUCTURE_PROGRESS_STATE ProgressState = E_STRUCTURE_PROGRESS_STATE::IDLE;
    int Index = 0;
    /// One for each service.
    std::vector<OwnedAmountData> OwnedData;
    std::string StructureInfo;

    /// Counts the time that has passed since SaveDate.
    bool IsBuildComplete() const;
    /// "True#2,False#0".
    std::string GetOwnedDataString() const;
    /// An empty text gives one entry.
    void TryParseOwnedData(std::string_view text);
    std::string ToString() const;

    bool operator==(const SavedStructureData&) const = default;
};

} // namespace skerrow
