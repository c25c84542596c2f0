/*
 * Turns the rank earned in a season into a tier and into progress figures. GiveRank adds to the
 * total, moves the tier on and only then raises OnRankAdded, so listeners see both new values.
 * Requirements come from the season's own tiers, while the ownership checks read the states kept
 * in TierRewardStates.
 */
#include "game/profile/records/SavedBattlePassData.h"

#include "engine/base/Lists.h"
#include "engine/base/Saturating.h"
#include "game/progression/battlepass/BattlePassSeason.h"

namespace skerrow {

namespace {

using namespace BattlePass;
using TierState = SavedBattlePassData::SavedTierState;

constexpr float RankPerTier = 100;

// An unknown season gives a default tier, which spares the callers a null check.
BattlePassTier TierAt(int seasonIndex, int tierIndex) {
    const BattlePassSeason* season = BattlePassSeason::GetSeasonAt(seasonIndex);
    return season ? season->GetTierAt(tierIndex) : BattlePassTier();
}

// The pointer to a member picks the free or the paid track, so both share one check. The bounds
// are tested first because the list of states may be shorter than the tier index suggests.
bool OwnsReward(const SavedBattlePassData& pass, int tier, RewardState TierState::* track) {
    const bool reached = tier >= 0 && tier <= pass.TierIndex && tier < CountOf(pass.TierRewardStates);
    return reached && pass.TierRewardStates[tier].*track == RewardState::Claimed;
}

} // namespace

std::string SavedBattlePassData::SavedTierState::ToString() const {
    return fmt::format("SavedTierState: <b>{}</b>, <b>{}</b>", FreeState, PaidState);
}

BattlePassTier SavedBattlePassData::GetCurrentTier() const {
    return TierAt(SeasonIndex, TierIndex);
}

float SavedBattlePassData::GetRankDelta() const {
    const int required = GetCurrentTier().RequiredRank;
    // Can exceed 1, as GiveRank may leave the rank above the requirement. A requirement of 0 gives
    // 0 instead of a division by zero.
    return required == 0 ? 0 : static_cast<float>(Rank) / static_cast<float>(required);
}

std::string SavedBattlePassData::GetRankDeltaString() const {
    return fmt::format("{} / {}", Rank, GetCurrentTier().RequiredRank);
}

float SavedBattlePassData::GetTierDelta() const {
    if (TierIndex >= TiersPerSeason)
        return 0;
    // Tiers 0 and 1 both look at tier 0. In tier 3 with rank 250, if tier 2 requires 200, the
    // result is 50 / 100 = 0.5. A rank below the requirement is measured from zero, so 40 gives
    // 0.4.
    const int previous = std::max(TierIndex, 1) - 1;
    const int required = TierAt(SeasonIndex, previous).RequiredRank;
    if (Rank < required)
        return static_cast<float>(Rank) / RankPerTier;
    const float delta = static_cast<float>(Rank - required) / RankPerTier;
    Log::Info("Index: {}, Rank: {}, RequiredRank: {}, Delta: {}", previous, Rank, required, delta);
    return delta;
}

bool SavedBattlePassData::OwnsFreeReward(int tierIndex) const {
    const bool owns = OwnsReward(*this, tierIndex, &TierState::FreeState);
    if (owns)
        Log::Info("Owns free reward for tier {}.", tierIndex);
    return owns;
}

bool SavedBattlePassData::OwnsPaidReward(int tierIndex) const {
    const bool owns = OwnsReward(*this, tierIndex, &TierState::PaidState);
    if (owns)
        Log::Info("Owns paid reward for tier {}.", tierIndex);
    return owns;
}

void SavedBattlePassData::GiveRank(int rankToGive) {
    Increase(Rank, rankToGive);
    const BattlePassSeason* season = BattlePassSeason::GetSeasonAt(SeasonIndex);
    // The index stops at 24, the last of 25 tiers. Rank that already meets the next requirement
    // too is kept, and a later call moves the tier again.
    if (season && TierIndex < TiersPerSeason - 1 && Rank >= season->GetTierAt(TierIndex).RequiredRank)
        ++TierIndex;
    Log::Info("OnRankAdded Fired");
    OnRankAdded.Raise();
}

} // namespace skerrow
