#pragma once

#include "engine/base/Enum.h"

#include <memory>

namespace skerrow {

ENUM(E_MISSION_BONUS_TYPE, GOLD, EMERALD, SAPPHIRE, RUBY, DIAMOND, GOODS, XP, RANK, DABLOONS);

/// One line of a mission's reward.
class MissionBonus {
public:
    /// A new, empty bonus of the type.
    static std::shared_ptr<MissionBonus> GetBonus(E_MISSION_BONUS_TYPE type) {
        auto bonus = std::make_shared<MissionBonus>();
        bonus->Type = type; // PENDING: the nine kinds, which give their bonus
        return bonus;
    }

    int Amount = 0;
    std::string Value;

    E_MISSION_BONUS_TYPE BonusType() const { return Type; }
    std::string GenerateSaveData() const {
        return fmt::format("{}${}${}", BonusType(), Amount, Value.empty() ? " " : Value);
    }

private:
    E_MISSION_BONUS_TYPE Type{};
};

/// What a mission pays when it is completed.
class MissionReward {
public:
    explicit MissionReward(bool isHighReward) : IsHighReward(isHighReward) {}

    bool IsHighReward;
    std::vector<std::shared_ptr<MissionBonus>> Bonuses;

    // PENDING: GiveReward and ToString
};

} // namespace skerrow
