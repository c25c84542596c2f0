#include "game/debug/cheats/BrinkoCheats.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMission.h"

namespace skerrow {

void StoryMissionCheats::NextStoryMission() {
    const MissionManager* missions = MissionManager::Instance.Get();
    // The story's own completion pays the chapter's reward, records it, gives the next and saves, as play does.
    if (const Ref<StoryMission> story = missions ? missions->GetLoadedStoryMission() : nullptr)
        story->CompleteMission();
}

} // namespace skerrow
