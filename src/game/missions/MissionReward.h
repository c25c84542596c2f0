#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/TypeInfo.h"
#include "game/core/data/Ranges.h"

#include <memory>
#include <string>
#include <vector>

namespace skerrow {

ENUM(E_MISSION_BONUS_TYPE, GOLD, EMERALD, SAPPHIRE, RUBY, DIAMOND, GOODS, XP, RANK, DABLOONS);

/// One reward line that a mission can draw, with its amounts at each reward level.
struct MissionBonusPool {
    RECORD(MissionBonusPool);

    E_MISSION_BONUS_TYPE Reward = E_MISSION_BONUS_TYPE::GOLD;
    std::string IconName;
    /// Offered at that level only when both ends are above 0.
    IntRange RangeLow{0, 0};
    IntRange RangeHigh{0, 0};
    /// Carried into the bonus and its save text.
    std::string Value;

    const IntRange& GetRange(bool isHighReward) const { return isHighReward ? RangeHigh : RangeLow; }
    bool IsHighRewardAvailable() const { return RangeHigh > 0; }
    bool IsLowRewardAvailable() const { return RangeLow > 0; }
    bool IsAvailable(bool isHighReward) const {
        return isHighReward ? IsHighRewardAvailable() : IsLowRewardAvailable();
    }
};

/// One line of a mission's reward.
class MissionBonus {
public:
    virtual ~MissionBonus() = default;

    /// A new, empty bonus of the kind that gives that type.
    static std::shared_ptr<MissionBonus> GetBonus(E_MISSION_BONUS_TYPE bonusType);

    std::string IconName;
    int Amount = 0;
    std::string Value;

    /// The amount with its icon, as the reward menu shows it.
    virtual std::string ToString() const = 0;
    virtual E_MISSION_BONUS_TYPE BonusType() const { return E_MISSION_BONUS_TYPE::GOLD; }
    virtual void GiveBonus() = 0;
    virtual std::string GetIconName() const { return IconName; }
    /// Some kinds keep only round amounts.
    virtual void SetAndRoundAmount(int amount) { Amount = amount; }

    /// "GOLD$10$ ": the type, the amount, and the value or a single blank.
    std::string GenerateSaveData() const;
};

/// What a mission pays when it is completed.
class MissionReward {
public:
    explicit MissionReward(bool isHighReward) : IsHighReward(isHighReward) {}
    virtual ~MissionReward() = default;

    bool IsHighReward;
    std::vector<std::shared_ptr<MissionBonus>> Bonuses;

    /// Each line's text, joined by blanks.
    virtual std::string ToString() const;
    virtual void GiveReward();
};

} // namespace skerrow
