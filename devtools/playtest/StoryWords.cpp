#include "Playthrough.h"
#include "Vocabulary.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow::playtest {
namespace {

const Probe chapterProgress("chapter-progress", "The running story chapter's progress, as its captain's log counts it.",
                            [](Arguments&) -> Reading {
                                if (!MissionManager::Instance)
                                    throw Missing("there is no mission manager");
                                const Ref<StoryMission> chapter = MissionManager::Instance->GetLoadedStoryMission();
                                if (!chapter)
                                    throw Missing("no story chapter runs");
                                return chapter->CurrentAmount;
                            });

const Probe dabloons("dabloons", "The dabloons that the loaded profile holds.", [](Arguments&) -> Reading {
    if (!PlayerProfile::LoadedProfile)
        throw Missing("no profile is loaded");
    return PlayerProfile::LoadedProfile->PlayerInventory.CollectedDabloons;
});

const Probe owns("owns ITEM", "How many of an item the loaded profile holds.", [](Arguments& arguments) -> Reading {
    if (!PlayerProfile::LoadedProfile)
        throw Missing("no profile is loaded");
    const std::string id = arguments.Text();
    for (const PlayerItem& item : PlayerProfile::LoadedProfile->PlayerInventory.PlayerItems)
        if (item.ID == id)
            return item.Count;
    return 0;
});

} // namespace
} // namespace skerrow::playtest
