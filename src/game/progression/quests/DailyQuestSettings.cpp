/*
 * Draws the objective and reward of a daily quest from pools of reward rows, and words its
 * description. Each kind follows the same path: RowsForLevel narrows the pool to the player's
 * level, PickRow rolls a currency and takes a row of it, ApplyRow copies the shared values, and
 * the kind then draws its own details. The base GetRandomQuest comes last, because the icon and
 * the text are made from the values drawn before it. When there is no row to pick, an error is
 * logged and the quest is left unchanged.
 */
#include "game/progression/quests/DailyQuestSettings.h"

#include "engine/scene/Reflect.h"
#include "game/ai/EntityInformation.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/quests/DailyQuestIcon.h"

namespace skerrow {
namespace {

/// Races from this one on belong to no locale.
constexpr int FirstFactionRace = ToInt(E_ENTITY_RACE::NATIVE);
// Used when no QuestIconLookup is set.
constexpr std::string_view NoIcon = "Sparkle_Wide";

// HUMAN and any locale not listed give the human race.
E_ENTITY_RACE RaceOf(E_WORLD_LOCALE locale) {
    switch (locale) {
    case E_WORLD_LOCALE::ORC: return E_ENTITY_RACE::ORC;
    case E_WORLD_LOCALE::ELF: return E_ENTITY_RACE::ELF;
    case E_WORLD_LOCALE::DWARF: return E_ENTITY_RACE::DWARF;
    case E_WORLD_LOCALE::VIKING: return E_ENTITY_RACE::VIKING;
    default: return E_ENTITY_RACE::HUMAN;
    }
}

/// "Docks", "Boat".
std::string Plural(std::string word, int count) {
    return count > 1 ? word + "s" : word;
}

template <class Row>
std::vector<const Row*> AllOf(const std::vector<Row>& pool) {
    std::vector<const Row*> rows;
    for (const Row& row : pool)
        rows.push_back(&row);
    return rows;
}

} // namespace

// The fields that all four row types share, listed once so that their records stay in step.
#define QUEST_ROW_FIELDS RewardType, CurrencyType, CurrencyRange, NumDays, LevelRange, ObjectiveRange
REFLECT_RECORD(DailyQuestSettings_Kill::QuestReward,
               FIELDS(QUEST_ROW_FIELDS, MinSize, MaxSize, MinRace, MaxRace, MinTarget, MaxTarget));
REFLECT_RECORD(DailyQuestSettings_Destructable::QuestReward,
               FIELDS(QUEST_ROW_FIELDS, MinSize, MaxSize, DestructableType));
REFLECT_RECORD(DailyQuestSettings_Travel::QuestReward, FIELDS(QUEST_ROW_FIELDS, MinLocale, MaxLocale));
REFLECT_RECORD(DailyQuestSettings_Basic::QuestReward, FIELDS(QUEST_ROW_FIELDS));
#undef QUEST_ROW_FIELDS

REFLECT(DailyQuestSettings, Asset,
        FIELDS(RoundAmount, ChanceForEmerald, ChanceForSapphire, ChanceForRuby, ChanceForDiamond, QuestIconLookup));
REFLECT(DailyQuestSettings_Kill, DailyQuestSettings, FIELDS(RewardsPool));
REFLECT(DailyQuestSettings_Destructable, DailyQuestSettings, FIELDS(RewardsPool));
REFLECT(DailyQuestSettings_Travel, DailyQuestSettings, FIELDS(RewardsPool));
REFLECT(DailyQuestSettings_Basic, DailyQuestSettings, FIELDS(RewardsPool));

int DailyQuestSettings::PlayerLevel() {
    // Without a loaded profile, quests are drawn as for level 1.
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    return profile ? profile->PlayerLevel : 1;
}

template <class Row>
std::vector<const Row*> DailyQuestSettings::RowsForLevel(const std::vector<Row>& pool, int level) {
    std::vector<const Row*> rows;
    for (const Row& row : pool)
        if (row.LevelRange.IsInRange(level))
            rows.push_back(&row);
    // An empty result is possible only for an empty pool, and this return also guarantees
    // min_element below at least one row.
    if (!rows.empty() || pool.empty())
        return rows;
    // No row serves the level: those whose range lies nearest to it stand in.
    const auto gap = [level](const Row& row) {
        // The distance from the level to the nearer end of the range, or 0 inside it. At level 12
        // a range of 1 to 5 gives max(-11, 7, 0) = 7, and one of 15 to 20 gives max(3, -8, 0) = 3,
        // so the second row stands in.
        return std::max({row.LevelRange.RangeStart - level, level - row.LevelRange.RangeEnd, 0});
    };
    const int nearest = gap(*std::ranges::min_element(pool, {}, gap));
    // Every row at the smallest distance is kept, so ties remain for PickRow to choose from.
    for (const Row& row : pool)
        if (gap(row) == nearest)
            rows.push_back(&row);
    return rows;
}

E_CURRENCY_TYPE DailyQuestSettings::RollCurrency(float roll) const {
    // The chances are rising limits for a single roll and not separate shares, so they must grow
    // from diamond to emerald. With limits of 0.02, 0.07, 0.2 and 0.5, a roll of 0.1 passes the
    // first two and gives a sapphire, and a ruby has a share of 0.05.
    if (roll < ChanceForDiamond)
        return E_CURRENCY_TYPE::DIAMOND;
    if (roll < ChanceForRuby)
        return E_CURRENCY_TYPE::RUBY;
    if (roll < ChanceForSapphire)
        return E_CURRENCY_TYPE::SAPPHIRE;
    if (roll < ChanceForEmerald)
        return E_CURRENCY_TYPE::EMERALD;
    return E_CURRENCY_TYPE::GOLD;
}

template <class Row>
const Row* DailyQuestSettings::PickRow(const std::vector<const Row*>& candidates) const {
    if (candidates.empty())
        return nullptr;
    const auto ofCurrency = [&](E_CURRENCY_TYPE currency) {
        std::vector<const Row*> rows;
        for (const Row* row : candidates)
            if (row->CurrencyType == currency)
                rows.push_back(row);
        return rows;
    };
    // The currency is rolled first and the row drawn second, so adding more rows of one currency
    // doesn't make that currency more likely.
    std::vector<const Row*> rows = ofCurrency(RollCurrency(Random.Value()));
    // A rolled currency that no candidate pays falls back to gold, and without gold to all
    // candidates. Any non-empty list therefore yields a row.
    if (rows.empty())
        rows = ofCurrency(E_CURRENCY_TYPE::GOLD);
    if (rows.empty())
        rows = candidates;
    return GetRandom(rows);
}

void DailyQuestSettings::ApplyRow(DailyQuest& quest, const QuestRewardRow& row) const {
    quest.DaysToComplete = row.NumDays;
    quest.RewardType = row.RewardType;
    quest.CurrencyType = row.CurrencyType;
    // Must be set before the description is made, which quotes the target.
    quest.TargetValue = GetRandomTargetAmount(row.ObjectiveRange);
    quest.RewardAmount = row.CurrencyRange.GetRandom();
}

void DailyQuestSettings::GetRandomQuest(DailyQuest& quest) const {
    // Both calls are virtual, so each kind's own icon and wording are used. Overrides call this
    // method once all their fields are set.
    quest.QuestIconName = GetQuestIcon(quest);
    quest.QuestDescription = GetQuestDescription(quest);
}

int DailyQuestSettings::GetRandomTargetAmount(IntRange range) const {
    // Rounds to a multiple of RoundAmount, which must not be 0. With a RoundAmount of 5, a draw of
    // 12 becomes 10 and a draw of 13 becomes 15, so the result can fall slightly outside the
    // range.
    const int rounded =
        RoundToInt(static_cast<float>(range.GetRandom()) / static_cast<float>(RoundAmount)) * RoundAmount;
    // A small draw can round down to 0, as 2 does with a RoundAmount of 5, and a target of 0 would
    // be met by the first progress. A new draw is then used unrounded. A range that holds only 0
    // still gives 0.
    return rounded != 0 ? rounded : range.GetRandom();
}

std::string DailyQuestSettings::GetQuestIcon(const DailyQuest& quest) const {
    return QuestIconLookup ? QuestIconLookup->GetQuestIcon(quest) : std::string(NoIcon);
}

void DailyQuestSettings_Kill::GetRandomQuest(DailyQuest& quest) const {
    // The row points into RewardsPool and not into the temporary list, so it stays valid after
    // this line.
    const QuestReward* row = PickRow(RowsForLevel(RewardsPool, PlayerLevel()));
    if (!row)
        return Log::Error("DailyQuestSettings_Kill.GetRandomQuest: there is no reward row");
    ApplyRow(quest, *row);

    // If either end of the row's range is a locale race, the range itself isn't used: the race
    // comes from the locales that the player has unlocked. This relies on the locale races coming
    // before NATIVE in the enum.
    if (ToInt(row->MinRace) < FirstFactionRace || ToInt(row->MaxRace) < FirstFactionRace) {
        const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
        std::vector<E_ENTITY_RACE> races;
        for (const E_WORLD_LOCALE locale : profile ? profile->GetUnlockedLocales() : std::vector<E_WORLD_LOCALE>())
            races.push_back(RaceOf(locale));
        // The last of two or more unlocked locales is never drawn.
        quest.EnemyRace = races.empty() ? E_ENTITY_RACE::HUMAN
                                        : races[Random.Int(0, std::max(1, static_cast<int>(races.size()) - 1))];
    } else {
        quest.EnemyRace = GetRandomEnumInRange(row->MinRace, row->MaxRace, "race");
    }
    // The order matters: the target type is limited by the race, and the size by both the race and
    // the target type.
    quest.EnemyTarget = EntityInformation::GetMaxTargetType(
        quest.EnemyRace, GetRandomEnumInRange(row->MinTarget, row->MaxTarget, "target type"));
    quest.TargetSize = EntityInformation::GetMaxSize(
        quest.EnemyRace, GetRandomEnumInRange(row->MinSize, row->MaxSize, "size"), quest.EnemyTarget);
    DailyQuestSettings::GetRandomQuest(quest);
}

std::string DailyQuestSettings_Kill::GetQuestIcon(const DailyQuest& quest) const {
    return EntityInformation::GetIcon(quest.EnemyRace, quest.TargetSize, quest.EnemyTarget);
}

std::string DailyQuestSettings_Kill::GetQuestDescription(const DailyQuest& quest) const {
    const std::string kill = fmt::format("Kill {}", quest.TargetValue);
    const std::string race = EntityInformation::GetRaceDisplayName(quest.EnemyRace);
    // A race without a display name gives the general wording, such as "Kill 10 Enemies".
    if (race.empty())
        return fmt::format("{} Enemies", kill);
    // A unit is named only when both its kind and its size are fixed. For a race called Orc and a
    // unit called Frigate, a target of 3 reads "Kill 3 Orc Frigates" and a target of 1 "Kill 1 Orc
    // Frigate". Otherwise the text ends in "Orc Enemies".
    if (quest.EnemyTarget != E_TARGETABLE_TYPE::EVERYTHING && quest.TargetSize != E_ENTITY_SIZE::DEFAULT) {
        const std::string unit =
            Plural(EntityInformation::GetSizeDisplayName(quest.EnemyRace, quest.TargetSize, quest.EnemyTarget),
                   quest.TargetValue);
        return fmt::format("{} {} {}", kill, race, unit);
    }
    return fmt::format("{} {} Enemies", kill, race);
}

void DailyQuestSettings_Destructable::GetRandomQuest(DailyQuest& quest) const {
    const QuestReward* row = PickRow(RowsForLevel(RewardsPool, PlayerLevel()));
    if (!row)
        return Log::Error("DailyQuestSettings_Destructable.GetRandomQuest: there is no reward row");
    ApplyRow(quest, *row);
    // The prop comes straight from the row, while the size is drawn from the row's range.
    quest.StructureToDestroy = row->DestructableType;
    quest.TargetSize = GetRandomEnumInRange(row->MinSize, row->MaxSize, "size");
    DailyQuestSettings::GetRandomQuest(quest);
}

std::string DailyQuestSettings_Destructable::GetQuestDescription(const DailyQuest& quest) const {
    // The text for ALL is already plural and takes no ending. With a size of DEFAULT and a target
    // of 5 the whole reads "Destroy 5 Any Size Docks, Boats, or Buoys".
    const std::string props = quest.StructureToDestroy == E_DYNAMIC_ENT_TYPE::ALL
                                  ? "Docks, Boats, or Buoys"
                                  : Plural(FirstLetterUppercase(quest.StructureToDestroy), quest.TargetValue);
    if (quest.TargetSize == E_ENTITY_SIZE::DEFAULT)
        return fmt::format("Destroy {} Any Size {}", quest.TargetValue, props);
    return fmt::format("Destroy {} {} {}", quest.TargetValue, FirstLetterUppercase(quest.TargetSize), props);
}

void DailyQuestSettings_Travel::GetRandomQuest(DailyQuest& quest) const {
    const PlayerProfile* profile = PlayerProfile::LoadedProfile.Get();
    // Without a profile, or with every locale found, only distance rows will do.
    const bool distanceOnly = !profile || profile->AllLocalesUnlocked();
    std::vector<const QuestReward*> rows = RowsForLevel(RewardsPool, PlayerLevel());
    if (distanceOnly)
        std::erase_if(rows, [](const QuestReward* row) { return row->ObjectiveRange.RangeEnd <= 0; });
    const QuestReward* row = PickRow(rows);
    if (!row)
        return Log::Error("DailyQuestSettings_Travel.GetRandomQuest: there is no reward row");
    // The row decides the type: an objective range that ends below 1 means a locale to discover,
    // and any other a distance. With distanceOnly set, it is always a distance.
    quest.TravelType =
        !distanceOnly && row->ObjectiveRange.RangeEnd < 1 ? E_TRAVEL_TYPE::LOCALE : E_TRAVEL_TYPE::DISTANCE;
    Log::Info("DailyQuestSettings_Travel.GetRandomQuest: {}", quest.TravelType);
    ApplyRow(quest, *row);

    std::vector<E_WORLD_LOCALE> locked;
    if (profile)
        for (const E_WORLD_LOCALE locale : profile->GetLockedLocales())
            if (ToInt(row->MinLocale) <= ToInt(locale) && ToInt(locale) <= ToInt(row->MaxLocale))
                locked.push_back(locale);
    // A distance quest gets a locale too, but neither its text nor its icon reads it.
    quest.LocaleToVisit = locked.empty() ? E_WORLD_LOCALE::HUMAN : GetRandom(locked);
    DailyQuestSettings::GetRandomQuest(quest);
}

std::string DailyQuestSettings_Travel::GetQuestDescription(const DailyQuest& quest) const {
    switch (quest.TravelType) {
    case E_TRAVEL_TYPE::DISTANCE: return fmt::format("Travel {} Distance", quest.TargetValue);
    case E_TRAVEL_TYPE::LOCALE:
        // The biome goes by the display name of the race that RaceOf pairs with the locale.
        return fmt::format("Discover the {} biome", EntityInformation::GetRaceDisplayName(RaceOf(quest.LocaleToVisit)));
    }
    return "Travel to the locale";
}

void DailyQuestSettings_Basic::GetRandomQuest(DailyQuest& quest) const {
    const QuestReward* row = PickRow(RowsForLevel(RewardsPool, PlayerLevel()));
    if (!row)
        return Log::Error("DailyQuestSettings_Basic.GetRandomQuest: there is no reward row");
    // This kind has no details of its own, so the shared values are the whole objective.
    ApplyRow(quest, *row);
    DailyQuestSettings::GetRandomQuest(quest);
}

std::string DailyQuestSettings_Basic::GetQuestDescription(const DailyQuest& quest) const {
    switch (quest.QuestType) {
    case E_QUEST_TYPE::EARN_XP: return fmt::format("Earn {} XP", quest.TargetValue);
    case E_QUEST_TYPE::CHEST: return fmt::format("Collect {} Chests", quest.TargetValue);
    // Kinds that have settings of their own get no text here.
    default: return "";
    }
}

} // namespace skerrow
