#pragma once

#include "engine/assets/Asset.h"

namespace skerrow {

namespace BattlePass {

/// One step of a season's ladder.
struct BattlePassTier {
    RECORD(BattlePassTier);

    int Tier = 0;
    /// The season's total rank at which the tier is reached.
    int RequiredRank = 0;

    // PENDING: the free and the paid reward
};

/// A ladder of 25 tiers. Seasons are found by their SeasonOrder.
class BattlePassSeason : public Asset {
    REFLECTED(BattlePassSeason);

public:
    static const std::vector<Ref<BattlePassSeason>>& Seasons();
    /// Logs an error when there is none.
    static Ref<BattlePassSeason> GetSeasonAt(int index);

    std::string SeasonID = "Battle Pass ID";
    std::string SeasonName = "Battle Pass Season Name";
    int SeasonOrder = 0;
    std::vector<BattlePassTier> Tiers = std::vector<BattlePassTier>(25);

    /// Logs an error and gives an empty tier when there is none.
    BattlePassTier GetTierAt(int tierIndex) const;

    // PENDING: Current, GetCurrentTier, and the season's name, number and ships
};

} // namespace BattlePass

} // namespace skerrow
