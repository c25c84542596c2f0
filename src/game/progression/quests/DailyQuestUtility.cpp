/*
 * Turns quest templates into a player's own quests and renews them once a day. Each new quest goes
 * through DrawQuest, which copies a template, rolls the copy and stamps its dates.
 * TryPopulateDailyQuests drives the renewal: it needs a loaded profile, asks
 * ShouldResetDailyQuests, which also moves the profile's reset time on, then draws a whole set or
 * refills single slots. Kinds stay varied because a working copy of the template list loses each
 * kind that is drawn or kept.
 */
#include "game/progression/quests/DailyQuestUtility.h"

#include "engine/assets/Catalogue.h"
#include "engine/base/Text.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/profile/PlayerProfile.h"

namespace skerrow {
namespace {

constexpr int MediumLevel = 10, HardLevel = 20;

Catalogue<DailyQuest> ALL_QUESTS(DailyQuestUtility::QuestFolder);

using Pool = std::vector<Ref<DailyQuest>>;

/// All templates, or none with an error.
std::optional<Pool> Templates() {
    if (ALL_QUESTS.All().empty()) {
        Log::Error("Couldn't find any quests in folder {}", DailyQuestUtility::QuestFolder);
        return std::nullopt;
    }
    return ALL_QUESTS.All();
}

void RemoveKind(Pool& pool, E_QUEST_TYPE kind) {
    std::erase_if(pool, [&](const Ref<DailyQuest>& quest) { return quest->QuestType == kind; });
}

/// One quest of each kind in turn; a pool that runs out of kinds starts again with all templates.
std::vector<Held<DailyQuest>> DrawSet(size_t count, int playerLevel, const Pool& templates) {
    std::vector<Held<DailyQuest>> quests;
    // The templates must not be empty, or the refill below would leave nothing to draw from. With
    // three kinds and a count of 4, the fourth quest repeats a kind.
    Pool pool = templates;
    while (quests.size() < count) {
        if (pool.empty())
            pool = templates;
        const Held<DailyQuest> quest = DailyQuestUtility::DrawQuest(*GetRandom(pool), playerLevel);
        RemoveKind(pool, quest->QuestType);
        quests.push_back(quest);
    }
    return quests;
}

} // namespace

Ref<DailyQuest> DailyQuestUtility::GetQuestByName(std::string_view questName) {
    return ALL_QUESTS.Find([&](const DailyQuest& quest) { return EqualsIgnoringCase(quest.QuestName, questName); });
}

// Levels up to 9 are easy, 10 to 19 medium, 20 and above hard.
E_QUEST_DIFFICULTY DailyQuestUtility::DifficultyAt(int playerLevel) {
    if (playerLevel < MediumLevel)
        return E_QUEST_DIFFICULTY::EASY;
    return playerLevel < HardLevel ? E_QUEST_DIFFICULTY::MEDIUM : E_QUEST_DIFFICULTY::HARD;
}

Held<DailyQuest> DailyQuestUtility::DrawQuest(const DailyQuest& original, int playerLevel) {
    Held<DailyQuest> quest = CopyAsset(original);
    quest->ResetQuest();
    quest->QuestDifficulty = DifficultyAt(playerLevel);
    // The roll comes before the dates, because it also settles DaysToComplete. A one-day quest
    // drawn at 15:00 then expires at 15:00 the next day, not at midnight.
    quest->GenerateRandomQuest();
    quest->DateAssigned = Clock::Now();
    quest->Expiration = quest->DateAssigned + TimeSpan::Days(quest->DaysToComplete);
    return quest;
}

bool DailyQuestUtility::IsQuestExpired(const DailyQuest& quest) {
    return IsDateLaterThan(Clock::Now(), quest.Expiration);
}

bool DailyQuestUtility::GetShouldReplaceDailyQuest(const DailyQuest& quest) {
    return IsQuestExpired(quest) || quest.IsComplete || quest.WasKilled;
}

// Not a plain query: a true result uses up the day's renewal, so a second call before midnight
// gives false.
bool DailyQuestUtility::ShouldResetDailyQuests() {
    if (!PlayerProfile::LoadedProfile)
        return false;
    PlayerProfile& profile = *PlayerProfile::LoadedProfile;
    const DateTime now = Clock::Now();
    // A time that cannot be read counts as passed, so that the quests still renew.
    const std::optional<DateTime> resetTime = DateTime::Parse(profile.ResetTime);
    if (resetTime && now < *resetTime)
        return false;
    // Counted from today and not from the old reset time, so several days away bring one renewal,
    // not several. On Tuesday at 22:10 this stores Wednesday 00:00.
    profile.ResetTime = (now.StartOfDay() + TimeSpan::Days(1)).ToString();
    return true;
}

void DailyQuestUtility::TryPopulateDailyQuests() {
    if (!PlayerProfile::LoadedProfile)
        return Log::Error("There is no loaded profile!");
    if (!ShouldResetDailyQuests())
        return;
    std::vector<Held<DailyQuest>>& quests = PlayerProfile::LoadedProfile->CurrentDailyQuests;
    const auto isDue = [](const Held<DailyQuest>& quest) { return !quest || GetShouldReplaceDailyQuest(*quest); };
    // An empty list also matches, 0 due of 0, and so gets its first full set here. Otherwise the
    // loop below refills slot by slot, and each draw sees the quests already put back before it.
    if (std::ranges::count_if(quests, isDue) == static_cast<long>(quests.size())) {
        if (std::vector<Held<DailyQuest>> set = GetUniqueRandomDailyQuestsArray(); !set.empty())
            quests = std::move(set);
        return;
    }
    // Without templates a quest is kept rather than emptied.
    for (Held<DailyQuest>& quest : quests)
        if (isDue(quest))
            if (Held<DailyQuest> fresh = GetUniqueRandomDailyQuest())
                quest = std::move(fresh);
}

std::vector<Held<DailyQuest>> DailyQuestUtility::GetUniqueRandomDailyQuestsArray() {
    const std::optional<Pool> templates = Templates();
    if (!templates)
        return {};
    const int level = PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerLevel : 1;
    return DrawSet(PlayerProfile::MAX_NUM_QUESTS, level, *templates);
}

Held<DailyQuest> DailyQuestUtility::GetUniqueRandomDailyQuest() {
    if (!PlayerProfile::LoadedProfile)
        return nullptr;
    return GetUniqueRandomDailyQuest(*PlayerProfile::LoadedProfile);
}

Held<DailyQuest> DailyQuestUtility::GetUniqueRandomDailyQuest(const PlayerProfile& currentProfile) {
    const std::optional<Pool> templates = Templates();
    if (!templates)
        return nullptr;
    Pool pool = *templates;
    // Empty slots and quests that are due do not block their kind, so a replacement may be of the
    // same kind as the quest it replaces.
    for (const Held<DailyQuest>& kept : currentProfile.CurrentDailyQuests)
        if (kept && !GetShouldReplaceDailyQuest(*kept))
            RemoveKind(pool, kept->QuestType);
    // The kept quests cover every kind, so a repeated kind is accepted rather than no quest.
    if (pool.empty())
        pool = *templates;
    return DrawQuest(*GetRandom(pool), currentProfile.PlayerLevel);
}

// The array's size on entry sets how many quests are drawn, so an empty array stays empty. Without
// templates it is left as it was.
void DailyQuestUtility::PopulateDailyQuestsArray(std::vector<Held<DailyQuest>>& questsArray, int playerLevel) {
    const std::optional<Pool> templates = Templates();
    if (!templates)
        return;
    questsArray = DrawSet(questsArray.size(), playerLevel, *templates);
}

} // namespace skerrow
