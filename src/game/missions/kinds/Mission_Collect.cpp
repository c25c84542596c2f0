/*
 * Counts pickups of one type, reported through MissionManager::OnCollected, until the required
 * amount is reached. A new mission starts listening in Initialize and a restored one in SetData;
 * completing or cancelling ends it.
 */
#include "game/missions/kinds/Mission_Collect.h"

#include "engine/scene/Reflect.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/missions/MissionManager.h"
#include "game/missions/kinds/MissionProgress.h"

namespace skerrow {

REFLECT(Mission_Collect, Mission, FIELDS(CollectType));
REFLECT(Mission_CollectCreature, Mission);

std::string Mission_Collect::GetDescription() const {
    return fmt::format("Collect {} {}", RequiredAmount, FirstLetterUppercase(CollectType));
}

void Mission_Collect::Initialize() {
    MissionManager::OnCollected.Add(this, &Mission_Collect::OnCollected);
}

void Mission_Collect::SetData(const SavedMissionData& data) {
    Mission::SetData(data);
    MissionManager::OnCollected.Add(this, &Mission_Collect::OnCollected);
}

void Mission_Collect::OnMissionCancelled() {
    MissionManager::OnCollected.Remove(this, &Mission_Collect::OnCollected);
}

void Mission_Collect::OnCollected(E_MISSION_COLLECT_TYPE type, int amount) {
    if (type != CollectType)
        return;
    // At 45 of 50, a pickup of 10 is enough to complete.
    if (!AddProgress(*this, amount))
        return;
    // Removed before completing, so that a further pickup cannot count towards a finished mission.
    MissionManager::OnCollected.Remove(this, &Mission_Collect::OnCollected);
    CompleteMission();
}

} // namespace skerrow
