#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Random.h"
#include "game/core/data/Ranges.h"
#include "game/progression/quests/DailyQuest.h"

namespace skerrow {

class DailyQuestIcon;

/// What every kind's reward rows share.
struct QuestRewardRow {
    E_QUEST_REWARD_TYPE RewardType = E_QUEST_REWARD_TYPE::CURRENCY;
    /// Also what the currency roll looks for, whatever the reward type.
    E_CURRENCY_TYPE CurrencyType = E_CURRENCY_TYPE::GOLD;
    IntRange CurrencyRange{10, 20};
    int NumDays = 1;
    /// Both ends included.
    IntRange LevelRange{1, 99};
    IntRange ObjectiveRange{5, 10};
};

/// Draws the objective, reward and lifetime of one kind of daily quest, and words it. One reward row is picked among
/// those for the player's level, by a roll for the currency.
class DailyQuestSettings : public Asset {
    REFLECTED(DailyQuestSettings);

public:
    int RoundAmount = 5;
    // Thresholds of the currency roll, compared one after another as they stand.
    float ChanceForEmerald = 0.35f;
    float ChanceForSapphire = 0.25f;
    float ChanceForRuby = 0.15f;
    float ChanceForDiamond = 0.05f;
    Ref<DailyQuestIcon> QuestIconLookup;

    virtual std::string GetQuestDescription(const DailyQuest& quest) const = 0;
    /// Ends with the icon and the text.
    virtual void GetRandomQuest(DailyQuest& quest) const;
    /// Rounded to RoundAmount; a draw that rounds to 0 stands unrounded.
    virtual int GetRandomTargetAmount(IntRange range) const;
    /// "Sparkle_Wide" without an icon table.
    virtual std::string GetQuestIcon(const DailyQuest& quest) const;

    /// A member from min to max, both included; min when the range is empty.
    template <class T>
    static T GetRandomEnumInRange(T min, T max, std::string_view info);

    /// The currency that a roll of the given value asks for.
    E_CURRENCY_TYPE RollCurrency(float roll) const;
    /// The row for the draw: among the candidates, one of the rolled currency, else of gold, else any.
    template <class Row>
    const Row* PickRow(const std::vector<const Row*>& candidates) const;

protected:
    /// The rows that serve the level, or when none does, those of the nearest level range.
    template <class Row>
    static std::vector<const Row*> RowsForLevel(const std::vector<Row>& pool, int level);
    /// Copies the common fields of the row to the quest.
    void ApplyRow(DailyQuest& quest, const QuestRewardRow& row) const;
    /// The loaded profile's level, or 1.
    static int PlayerLevel();
};

/// Kill so many enemies, of the player's locales or of a faction.
class DailyQuestSettings_Kill : public DailyQuestSettings {
    REFLECTED(DailyQuestSettings_Kill);

public:
    struct QuestReward : QuestRewardRow {
        RECORD(QuestReward);

        E_ENTITY_SIZE MinSize = E_ENTITY_SIZE::SMALL;
        E_ENTITY_SIZE MaxSize = E_ENTITY_SIZE::SMALL;
        E_ENTITY_RACE MinRace = E_ENTITY_RACE::DEFAULT;
        E_ENTITY_RACE MaxRace = E_ENTITY_RACE::DEFAULT;
        E_TARGETABLE_TYPE MinTarget = E_TARGETABLE_TYPE::EVERYTHING;
        E_TARGETABLE_TYPE MaxTarget = E_TARGETABLE_TYPE::EVERYTHING;
    };
    std::vector<QuestReward> RewardsPool;

    std::string GetQuestDescription(const DailyQuest& quest) const override;
    void GetRandomQuest(DailyQuest& quest) const override;
    std::string GetQuestIcon(const DailyQuest& quest) const override;
};

/// Destroy so many docks, boats or buoys.
class DailyQuestSettings_Destructable : public DailyQuestSettings {
    REFLECTED(DailyQuestSettings_Destructable);

public:
    struct QuestReward : QuestRewardRow {
        RECORD(QuestReward);

        E_ENTITY_SIZE MinSize = E_ENTITY_SIZE::DEFAULT;
        E_ENTITY_SIZE MaxSize = E_ENTITY_SIZE::DEFAULT;
        E_DYNAMIC_ENT_TYPE DestructableType = E_DYNAMIC_ENT_TYPE::ALL;
    };
    std::vector<QuestReward> RewardsPool;

    std::string GetQuestDescription(const DailyQuest& quest) const override;
    void GetRandomQuest(DailyQuest& quest) const override;
};

/// Sail a distance, or discover a locale that is still locked. Rows whose objective ends at 0 or below are locale rows.
class DailyQuestSettings_Travel : public DailyQuestSettings {
    REFLECTED(DailyQuestSettings_Travel);

public:
    struct QuestReward : QuestRewardRow {
        RECORD(QuestReward);

        E_WORLD_LOCALE MinLocale = E_WORLD_LOCALE::ORC;
        E_WORLD_LOCALE MaxLocale = E_WORLD_LOCALE::VIKING;
    };
    std::vector<QuestReward> RewardsPool;

    std::string GetQuestDescription(const DailyQuest& quest) const override;
    void GetRandomQuest(DailyQuest& quest) const override;
};

/// Earn so much experience; also words the chest quest.
class DailyQuestSettings_Basic : public DailyQuestSettings {
    REFLECTED(DailyQuestSettings_Basic);

public:
    struct QuestReward : QuestRewardRow {
        RECORD(QuestReward);
    };
    std::vector<QuestReward> RewardsPool;

    std::string GetQuestDescription(const DailyQuest& quest) const override;
    void GetRandomQuest(DailyQuest& quest) const override;
    std::string GetQuestIcon(const DailyQuest&) const override { return "XP_Icon"; }
};

template <class T>
T DailyQuestSettings::GetRandomEnumInRange(T min, T max, std::string_view info) {
    if (ToInt(max) < ToInt(min))
        return min;
    const std::vector<T> members = EnumValues<T>();
    std::vector<T> inRange;
    for (const T member : members)
        if (ToInt(min) <= ToInt(member) && ToInt(member) <= ToInt(max))
            inRange.push_back(member);
    if (inRange.empty()) {
        Log::Warning("DailyQuestSettings.GetRandomEnumInRange: no {} from {} to {}", info, min, max);
        return min;
    }
    // Uniform over the members in range, as drawing among all of them until one falls in range would be.
    return inRange[Random.Int(0, static_cast<int>(inRange.size()))];
}

} // namespace skerrow
