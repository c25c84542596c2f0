#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace skerrow {

class MissionReward;

/// A mission in progress. The missions fill and read it themselves.
struct SavedMissionData {
    std::string ID;
    DateTime Expiration;
    int CurrentProgress = 0;
    int TargetProgress = 0;
    Vec3 SourcePosition{};
    /// Eight hexadecimal digits, without "#".
    std::string MarkerColor;
    std::vector<Vec3> TargetPositions;
    std::shared_ptr<MissionReward> Reward;
    /// Whatever else the kind of mission needs, as fields joined by "#".
    std::string MissionInfo;

    /// One field of MissionInfo, counted from 0. Empty when it is missing, or when the text holds no "#" at all.
    std::string InfoField(int index) const;
};

} // namespace skerrow
