#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Event.h"
#include "game/progression/battlepass/RewardState.h"

namespace skerrow {

namespace BattlePass {
struct BattlePassTier;
}

/// The player's progress through the season in play.
struct SavedBattlePassData {
    struct SavedTierState {
        BattlePass::RewardState FreeState = BattlePass::RewardState::Locked;
        BattlePass::RewardState PaidState = BattlePass::RewardState::Locked;
        /// The reward given in place of the tier's own; "0" when there is none. It may not hold a ",".
        std::string FreeAltID = "0";
        std::string PaidAltID = "0";

        std::string ToString() const;

        bool operator==(const SavedTierState&) const = default;
    };

    static constexpr int TiersPerSeason = 25;

    int SeasonIndex = 0;
    /// The tier now being earned.
    int TierIndex = 0;
    /// All the rank earned this season.
    int Rank = 0;
    std::vector<SavedTierState> TierRewardStates;
    DateTime EndDate;
    Event<> OnRankAdded;

    BattlePass::BattlePassTier GetCurrentTier() const;
    /// The season's rank as a share of what the current tier requires.
    float GetRankDelta() const;
    /// "250 / 300".
    std::string GetRankDeltaString() const;
    /// The progress since the previous tier.
    float GetTierDelta() const;
    bool OwnsFreeReward(int tierIndex) const;
    bool OwnsPaidReward(int tierIndex) const;
    bool OwnsBothTierRewards(int tierIndex) const { return OwnsFreeReward(tierIndex) && OwnsPaidReward(tierIndex); }

    /// Advances one tier at most, however much is given.
    void GiveRank(int rankToGive);
};

} // namespace skerrow
