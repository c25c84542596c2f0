/*
 * Logs a warning and hands the cancelling to InvokeUnpauseable with a delay of 0, looking the
 * manager up only when that action runs.
 */
#include "game/missions/kinds/MissionEnds.h"

#include "game/core/data/TimedActions.h"
#include "game/missions/MissionManager.h"

namespace skerrow {

void CancelOnceGiven(Mission& mission) {
    Log::Warning("{}: {} cannot be played here, and is cancelled without pay", mission.ClassName(), mission.ID);
    InvokeUnpauseable(
        &mission,
        [&mission] {
            if (MissionManager::Instance)
                MissionManager::Instance->CancelMission(&mission);
        },
        0);
}

} // namespace skerrow
