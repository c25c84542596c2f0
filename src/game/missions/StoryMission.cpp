/*
 * Carries a chapter through its life and walks the chain that links the chapters. Initialize marks
 * the chapter as the saved, unfinished one; CompleteMission marks it done, pays, and has
 * MissionManager give the next. On later runs SetupCompletedMission re-applies a finished
 * chapter's changes. The static lookups return the catalogue's entries, not the running copy, and
 * a content rule checks those entries for pay, texts and hints.
 */
#include "game/missions/StoryMission.h"

#include "engine/assets/ContentCheck.h"
#include "engine/base/Lists.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/GameEvent.h"
#include "game/missions/MissionGiverBase.h"
#include "game/missions/MissionManager.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/map/Waypoint.h"

namespace skerrow {

namespace {

// Checks the whole catalogue, including chapters that the chain does not reach.
const ContentRule chaptersGuideAndPay("Story chapters", [](ContentCheck& check) {
    for (const Ref<Mission>& mission : Mission::AllMissions())
        if (const auto* chapter = As<StoryMission>(mission)) {
            check.Expect(!chapter->Bonuses.empty(), *chapter, "a chapter without a bonus pool pays nothing");
            // Trimmed first, so a text of blanks alone counts as missing.
            check.Expect(!Trim(chapter->DisplayName).empty() && !Trim(chapter->Description).empty(), *chapter,
                         "the captain's log shows a chapter by its name and its description");
            for (const E_WORLD_LOCALE locale : EnumValues<E_WORLD_LOCALE>())
                if (IsRealLocale(locale))
                    check.Expect(std::ranges::any_of(chapter->HintLookup,
                                                     [&](const StoryMission::HintByLocale& hints) {
                                                         return hints.Locale == locale && !hints.Hints.empty();
                                                     }),
                                 *chapter, fmt::format("a player in the {} waters would get no hint", locale));
        }
});

} // namespace

REFLECT_RECORD(StoryMission::HintByLocale, FIELDS(Locale, Hints));
REFLECT(StoryMission, Mission,
        FIELDS(NextMission, HutID, Delay, RankRange, InitializedEvent, CompletedEvent, PostCompletedEvent, Description,
               SpecificInfo, MissionComplete, HintLookup));

// Moves on before reading, so from -1 three hints come as 0, 1, 2 and then 0 again. A single hint
// repeats.
std::string StoryMission::HintByLocale::GetNextHint() const {
    if (Hints.empty())
        return "";
    Index = Index + 1 >= CountOf(Hints) ? 0 : Index + 1;
    Log::Info("HintByLocale.GetNextHint {}/{}", Index, Hints.size());
    return Hints[Index];
}

bool StoryMission::IsUndeadChapterOn() {
    return MissionManager::IsStoryMissionActive(KillUndeadEnemiesId);
}

Ref<StoryMission> StoryMission::GetStoryMission(std::string_view id) {
    return As<StoryMission>(GetMissionById(id));
}

Ref<StoryMission> StoryMission::GetNextStoryMission(std::string_view id) {
    const Ref<StoryMission> chapter = GetStoryMission(id);
    return chapter ? chapter->NextMission : nullptr;
}

// Built anew on each call. Links A to B to C and back to B give A, B, C; an unknown first id gives
// an empty chain.
std::vector<Ref<StoryMission>> StoryMission::GetOrderedStoryMissions() {
    std::vector<Ref<StoryMission>> chain;
    // A link back into the chain would never end the walk; the catalogue's size bounds it.
    for (Ref<StoryMission> chapter = GetStoryMission(FirstMissionId);
         chapter && !Contains(chain, chapter) && CountOf(chain) < CountOf(AllMissions());
         chapter = chapter->NextMission)
        chain.push_back(chapter);
    return chain;
}

int StoryMission::GetStoryIndex(std::string_view id) {
    if (id.empty())
        return -1;
    const std::vector<Ref<StoryMission>> chain = GetOrderedStoryMissions();
    for (int i = 0; i < CountOf(chain); ++i)
        if (chain[i]->ID == id)
            return i;
    return -1;
}

// Hints start over from the first. Saving the id as not done makes this the chapter that
// StartStory resumes.
void StoryMission::Initialize() {
    for (HintByLocale& hints : HintLookup)
        hints.ResetIndex();
    if (InitializedEvent)
        InitializedEvent->Invoke();
    PlayerProfile::LoadedProfile->SaveStory(ID, false);
}

void StoryMission::CompleteMission() {
    // Lets only the first ending through, so a second call neither pays nor moves the story on
    // again.
    if (!TryEnd())
        return;
    BrinkoAnalyticsManager::CompleteMission(ID);
    if (CompletedEvent)
        CompletedEvent->Invoke();
    // Marked done before it pays: a currency writes the file as it is paid, and a file that held the pay beside a
    // chapter still running would have it played, and paid, again after a crash.
    PlayerProfile::LoadedProfile->SaveStory(ID, true);
    Reward->GiveReward();
    MissionManager& manager = *MissionManager::Instance;
    // Has to leave before the next chapter joins, because GetLoadedStoryMission returns the first
    // chapter it meets. Removal does not destroy this object, so NextMission can still be read
    // below.
    manager.RemoveMission(this);
    manager.GiveStoryMission(NextMission.Get());
    // Only copies the records into the profile, so it must come before SaveProfile writes the
    // file. By then the next chapter is among them.
    MissionManager::SaveActiveMissions();
    PlayerProfile::SaveProfile();
    // Last, since the steps above still use this object.
    Destroy(*this);
}

// Takes the hints in turn rather than at random. The human locale stands in when there is neither
// a giver nor a world with a ship in it, and a locale without a list gives an empty text.
std::string StoryMission::GetRandomHint() const {
    E_WORLD_LOCALE locale = E_WORLD_LOCALE::HUMAN;
    if (MissionGiverBase::Current)
        locale = MissionGiverBase::Current->Locale;
    else if (ChunkManager::Current && GameManager::GetPlayer())
        locale = ChunkManager::Current->GetLocaleByPosition(GameManager::GetPlayerPosition());
    for (const HintByLocale& hints : HintLookup)
        if (hints.Locale == locale)
            return hints.GetNextHint();
    return "";
}

void StoryMission::SetupCompletedMission() {
    OnPostCompletedMission();
    if (PostCompletedEvent)
        PostCompletedEvent->Invoke();
}

Ref<MissionGiverBase> StoryMission::TryFindGiverAtPosition(Vec3 position) const {
    return FindGiverAtPosition<StoryMissionGiver>(position);
}

// Without a colour set, SpriteColor keeps its value.
void StoryMission::SetSpriteWaypointColor() {
    if (const Ref<WaypointColor> colors = WaypointColor::Current())
        SpriteColor = colors->GetStoryMissionColor();
}

void StoryMission::SendHome(Ref<Waypoint>& waypoint) {
    // The caller's reference is emptied before the waypoint is told, so anything that call sets
    // off already finds it gone. An empty reference does nothing.
    if (const Ref<Waypoint> point = std::exchange(waypoint, nullptr))
        point->OnDestinationReached();
}

void StoryMission::InitializeLater(float seconds) {
    InvokePauseable(
        this,
        [this] {
            // Asked when the wait is over, not when it begins. Initialize on an ended chapter
            // would save it as unfinished again, over the state of the chapter that followed.
            if (!IsDestroyed() && !HasEnded())
                Initialize();
        },
        seconds);
}

} // namespace skerrow
