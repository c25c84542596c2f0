#pragma once

#include "game/missions/Mission.h"
#include "game/missions/MissionManager.h"

namespace skerrow {

/// One step of a kind's count: the HUD hears of it and the records are saved. True once the count is reached, when
/// the kind stops listening and completes.
inline bool AddProgress(Mission& mission, int amount) {
    MissionManager::Instance->ThrowMissionProgressNotification();
    mission.UpdateCurrentAmount(amount);
    return mission.CurrentAmount >= mission.RequiredAmount;
}

} // namespace skerrow
