#pragma once

#include "game/profile/Currency.h"
#include "game/profile/records/SavedBattlePassData.h"
#include "game/progression/battlepass/BattlePassSeason.h"

#include <vector>

namespace skerrow {
class PlayerProfile;
}

namespace skerrow::playtest {

/// What a profile's pirate pass stood at when it was read: its season, its rank and each tier's claims.
struct PassProgress {
    int SeasonIndex = 0;
    int Rank = 0;
    std::vector<SavedBattlePassData::SavedTierState> States;

    static PassProgress Of(const PlayerProfile& profile);
};

/// The rewards that the pass has paid since `before`, as the game gave them (a tier's alternative in place of its
/// own). The game's own record says which: every track of a tier that `before` had reached and not claimed, and
/// that `now` holds claimed, or all of them once the season has moved on, since its end pays every reached tier.
std::vector<BattlePass::BattlePassTierReward> PassPaidSince(const PassProgress& before, const PlayerProfile& now);

/// Adds to a profile what those rewards put in the parts of it that play earns: its purse, goods, dabloons, keys,
/// found chests, items, ships, level and experience. Boosts, lives, hired ships and patched hulls leave no trace
/// there.
void CreditPassPay(PlayerProfile& profile, std::vector<BattlePass::BattlePassTierReward> paid);

/// How many ships those rewards gave: each that the loaded profile owns now and did not own before (an owned one comes
/// as a chest).
int ShipsOf(std::vector<BattlePass::BattlePassTierReward> paid, const std::vector<std::string>& ownedBefore);

/// The gold and gems among those rewards.
Currency PurseOf(std::vector<BattlePass::BattlePassTierReward> paid);

} // namespace skerrow::playtest
