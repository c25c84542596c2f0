/*
 * Checks the battle pass's seasons as content and reports each breach against the season or the
 * pass as a whole. The rule walks every season, then its tiers, and hands the two rewards of a
 * tier to CheckReward with the position and track they must match. The season orders are gathered
 * on the way and tested for gaps at the end. A failed check ends only the steps that rely on it,
 * so one run can report several faults.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/ui/images/Atlas.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/battlepass/BattlePassRewardKinds.h"
#include "game/progression/battlepass/BattlePassSeason.h"
#include "game/ship/Ship.h"

#include <set>

// What the battle pass needs of its seasons: the screen, the prices and the saved tier states all count on 25 tiers
// that sit at their own positions, 100 rank apart.
namespace skerrow {
namespace {

using namespace BattlePass;

constexpr int RankPerTier = 100;

// Runs from the cheap comparisons to making the reward itself. Each early return protects what
// follows: without a right kind, or without a reward object, the later messages would only repeat
// the first fault.
void CheckReward(ContentCheck& check, const BattlePassSeason& season, BattlePassTierReward reward, int position,
                 RewardVersion track) {
    const std::string where = fmt::format("tier {} {} reward {}", position, track, reward.Id);
    // Returns true when the condition holds, in spite of its name, so callers stop on a false
    // result.
    const auto fail = [&](bool holds, std::string_view what) {
        return check.Expect(holds, season, fmt::format("{}: {}", where, what));
    };
    fail(reward.Index == position, "its Index must be the tier's position, where its claim is written");
    fail(reward.Version == track, "the first track's rewards are Free and the second's Paid");
    // The kind is stored in the tier and can also be derived from the id; the two must agree.
    const E_BATTLE_PASS_REWARD_TYPE derived = BattlePassRewardProcessor::DetermineRewardType(reward.Id);
    if (!fail(derived == reward.RewardType, fmt::format("the id makes it {}, not {}", derived, reward.RewardType)))
        return;
    if (!fail(derived != E_BATTLE_PASS_REWARD_TYPE::NONE, "the id names no kind of reward"))
        return;
    const bool single = derived == E_BATTLE_PASS_REWARD_TYPE::CHEST || derived == E_BATTLE_PASS_REWARD_TYPE::KEY;
    fail(!single || reward.Quantity == 1, "a key or a chest is given one at a time");
    fail(reward.Quantity >= 1, "a reward gives at least one");
    if (derived == E_BATTLE_PASS_REWARD_TYPE::SHIP) {
        const Ref<Ship> ship = Ship::GetPlayerShip(reward.Id);
        fail(BattlePassReward_Ship::ChestOfShipLevel(ship->ShipLevel).has_value(),
             "a reward ship must be of level 0, 10 or 20, so that an owned one turns into a chest");
    }
    const auto resolved = reward.GetReward();
    if (!fail(resolved != nullptr, "the reward cannot be made from its id"))
        return;
    // Asked of the tier's reward and not of the resolved one, since only the former knows its
    // track.
    const std::string sprite = reward.GetSpriteName();
    fail(SpriteAtlas().Has(sprite), fmt::format("the ui atlas has no sprite {}", sprite));
}

const ContentRule seasons("Battle pass seasons", [](ContentCheck& check) {
    const auto& all = BattlePassSeason::Seasons();
    if (!check.Expect(!all.empty(), "BattlePass", "the battle pass needs at least one season"))
        return;
    // Serves twice: a failed insert reveals a shared order, and the full set shows the gaps below.
    std::set<int> orders;
    for (const Ref<BattlePassSeason>& season : all) {
        check.Expect(orders.insert(season->SeasonOrder).second, *season, "two seasons share a SeasonOrder");
        // The order is already in the set by now, so a season skipped here does not also show up
        // as a gap.
        if (!check.Expect(CountOf(season->Tiers) == BattlePassSeason::TierCount, *season,
                          "a season has exactly 25 tiers"))
            continue;
        for (int position = 0; position < CountOf(season->Tiers); ++position) {
            const BattlePassTier& tier = season->Tiers[position];
            check.Expect(tier.Tier == position, *season, fmt::format("tier {}: Tier must be its position", position));
            // Positions count from 0, so the first tier needs 100 and the last of the 25 needs
            // 2500.
            check.Expect(tier.RequiredRank == RankPerTier * (position + 1), *season,
                         fmt::format("tier {}: RequiredRank must be {}, for the prices to hold", position,
                                     RankPerTier * (position + 1)));
            CheckReward(check, *season, tier.Free, position, RewardVersion::Free);
            CheckReward(check, *season, tier.Paid, position, RewardVersion::Paid);
        }
    }
    // The run starts at the season index of a fresh save. If that is 1 and there are three
    // seasons, the orders 1, 2 and 3 must all be there.
    const int first = SavedBattlePassData().SeasonIndex;
    for (int order = first; order < first + CountOf(all); ++order)
        check.Expect(orders.contains(order), "BattlePass",
                     fmt::format("season orders must run on from {} without a gap; {} is missing", first, order));
});

} // namespace
} // namespace skerrow
