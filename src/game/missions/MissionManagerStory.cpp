/*
 * Works out from the profile's saved chapter id and done flag which chapter to run, puts a copy of
 * it among the running missions, and answers questions about chapters. StartStory begins the run,
 * and StoryMission::CompleteMission comes back through GiveStoryMission for the chapter after it.
 * Two states stand side by side: ActiveMissions holds the chapter that is running, while the
 * profile's story state tells which are done. Chapters are compared by id, since the running one
 * is a copy and not the catalogue's own entry.
 */
#include "game/missions/MissionManager.h"

#include "engine/base/Lists.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {

// Done chapters re-apply their changes first, so the next one starts in a world that already has
// them. With a chain A, B, C and B saved, an unfinished B is given again, while a finished B leads
// to C. The done flag counts only if the saved id was found.
void MissionManager::StartStory() {
    Log::Info("starting story");
    for (const Ref<StoryMission>& chapter : GetCompletedStoryMissions())
        chapter->SetupCompletedMission();
    const SavedStoryData& story = PlayerProfile::LoadedProfile->GetStoryData();
    Ref<StoryMission> chapter = GetSavedStoryMission();
    if (!chapter && !story.CurrentStoryID.empty())
        // A chapter of a newer build, or a damaged id: the story begins again rather than stopping.
        Log::Warning("MissionManager.StartStory the saved chapter '{}' is not in the story; it starts again at '{}'",
                     story.CurrentStoryID, StoryMission::FirstMissionId);
    if (!chapter)
        chapter = StoryMission::GetStoryMission(StoryMission::FirstMissionId);
    else if (story.DidComplete)
        chapter = chapter->NextMission;
    // Null once the last chapter is done; GiveStoryMission then gives nothing.
    GiveStoryMission(chapter.Get());
}

void MissionManager::GiveStoryMission(std::string_view missionID) {
    GiveStoryMission(Mission::GetMissionById(missionID).Get());
}

// Walks from the given chapter past those that ask to be skipped, and runs a copy of the first
// that does not.
void MissionManager::GiveStoryMission(Mission* toGive) {
    DropDestroyedMissions();
    StoryMission* chapter = nullptr;
    // Bounded by the catalogue, should the skipped chapters link in a ring.
    for (int left = CountOf(Mission::AllMissions()); toGive && left >= 0; --left) {
        chapter = As<StoryMission>(toGive);
        // Reached by a mission of another kind, since the loop's condition already stops at null.
        if (!chapter) {
            Log::Error("MissionManager.GiveStoryMission mission to give is NULL!");
            return;
        }
        // A restored copy already runs: giving it or passing over it would run two chapters at once.
        if (IsRunning(*chapter))
            return;
        if (!chapter->ShouldSkip())
            break;
        toGive = chapter->NextMission.Get();
        // Cleared so that running off the end of the chain, or using up the bound, leaves nothing
        // to give rather than the chapter just skipped.
        chapter = nullptr;
    }
    if (!chapter)
        return;

    // Rewards, giver and hint positions are set on this copy, not on the catalogue's entry.
    Held<StoryMission> copy = CopyAsset(*chapter);
    copy->SetMissionRewards(true, false);
    if (ChunkManager::Current)
        copy->Giver = ChunkManager::Current->GetStoryGiverByID(copy->HutID);
    copy->Initialize();
    ActiveMissions.push_back(copy);
    BrinkoAnalyticsManager::MissionAcquired(copy->ID);
    PlayerProfile::LoadedProfile->GiveMission(copy->GenerateSaveData());
    // Raised last, so that listeners already find the chapter through GetLoadedStoryMission.
    OnStoryMissionStarted.Raise();
}

Ref<StoryMission> MissionManager::GetLoadedStoryMission() const {
    for (const Held<Mission>& mission : ActiveMissions)
        if (auto* chapter = As<StoryMission>(mission))
            return chapter;
    return nullptr;
}

Ref<StoryMission> MissionManager::GetSavedStoryMission() {
    const std::string& id = PlayerProfile::LoadedProfile->GetStoryData().CurrentStoryID;
    // Looked up quietly: a saved id that names no chapter is reported once, where the story starts.
    for (const Ref<Mission>& mission : Mission::AllMissions())
        if (!id.empty() && mission && mission->ID == id)
            return As<StoryMission>(mission);
    return nullptr;
}

std::vector<Ref<StoryMission>> MissionManager::GetCompletedStoryMissions() {
    if (!PlayerProfile::LoadedProfile)
        return {};
    const SavedStoryData& story = PlayerProfile::LoadedProfile->GetStoryData();
    // -1 for an empty id or one outside the chain, which counts as nothing done.
    const int index = StoryMission::GetStoryIndex(story.CurrentStoryID);
    if (index < 0)
        return {};
    std::vector<Ref<StoryMission>> chain = StoryMission::GetOrderedStoryMissions();
    // With the third chapter saved, index is 2: two chapters are kept while it runs, three once it
    // is done. The index lies inside the chain, so this never adds empty entries.
    chain.resize(story.DidComplete ? index + 1 : index);
    return chain;
}

bool MissionManager::HasCompletedStoryMission(std::string_view id) {
    if (id.empty())
        return false;
    return std::ranges::any_of(GetCompletedStoryMissions(),
                               [&](const Ref<StoryMission>& chapter) { return chapter->ID == id; });
}

bool MissionManager::HasCompletedStoryMission(const StoryMission* mission) {
    return mission && HasCompletedStoryMission(mission->ID);
}

bool MissionManager::IsCurrentStoryMission(const StoryMission* storyMission) const {
    if (!storyMission) {
        Log::Error("MissionManager.IsCurrentStoryMission has no valid mission parameter!");
        return false;
    }
    return IsLoadedStoryMission(storyMission->ID);
}

bool MissionManager::IsLoadedStoryMission(std::string_view id) {
    if (!Instance)
        return false;
    const Ref<StoryMission> chapter = Instance->GetLoadedStoryMission();
    if (!chapter) {
        Log::Warning("MissionManager.IsLoadedStoryMission has no story mission!");
        return false;
    }
    return chapter->ID == id;
}

bool MissionManager::IsSavedStoryMission(std::string_view id) const {
    const Ref<StoryMission> chapter = GetSavedStoryMission();
    if (!chapter) {
        Log::Warning("MissionManager.IsSavedStoryMission has no story mission!");
        return false;
    }
    return chapter->ID == id;
}

bool MissionManager::IsSavedStoryMission(const StoryMission* mission) const {
    if (!mission) {
        Log::Error("MissionManager.IsSavedStoryMission has no valid mission parameter!");
        return false;
    }
    return IsSavedStoryMission(mission->ID);
}

// Whatever is not running is decided by HasCompletedStoryMission, so an id outside the chain
// answers true. An empty id answers false.
bool MissionManager::IsCurrentStoryMissionBefore(std::string_view id) {
    if (id.empty())
        return false;
    if (Instance)
        if (const Ref<StoryMission> chapter = Instance->GetLoadedStoryMission(); chapter && chapter->ID == id)
            return false;
    return !HasCompletedStoryMission(id);
}

void MissionManager::CleanupStoryMissionsBeforePlayerSpawn() {
    for (const Ref<StoryMission>& chapter : GetCompletedStoryMissions())
        chapter->CleanupBeforePlayerSpawn();
}

// Stricter than IsLoadedStoryMission, as the chapter's task must also be under way, and without
// its warning when no chapter runs.
bool MissionManager::IsStoryMissionActive(std::string_view id) {
    if (!Instance)
        return false;
    const Ref<StoryMission> chapter = Instance->GetLoadedStoryMission();
    return chapter && chapter->ID == id && chapter->IsActive();
}

} // namespace skerrow
