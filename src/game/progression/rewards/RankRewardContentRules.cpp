/*
 * Checks the data behind the pirate rank rewards and reports each broken expectation through
 * ContentCheck. One rule walks the level table that PirateRankRewards reads, the other walks the
 * reward assets in the folder of the same name. The rules only read, and a failed expectation does
 * not stop the ones after it.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/ui/images/Atlas.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/items/ShipItem.h"
#include "game/progression/rewards/PirateRankReward.h"
#include "game/progression/rewards/PirateRankRewards.h"

// What the pirate rank's rewards need of their table and their assets.
namespace skerrow {
namespace {

const ContentRule rankTable("Pirate rank rewards", [](ContentCheck& check) {
    const PirateRankRewards* table = check.ExpectResource<PirateRankRewards>(PirateRankRewards::Path);
    if (!table)
        return;
    // The count restarts from the row just read, so one gap gives one message: levels 1, 2, 4, 5
    // report only the 4, where 3 was due.
    int expected = 1;
    for (const ItemRewardData& row : table->RewardData) {
        check.Expect(row.Level == expected, *table,
                     fmt::format("rows run one a level from 1, so level {} comes next, not {}", expected, row.Level));
        expected = row.Level + 1;
        // An id holding "random" is no item's name but a request for a drawn one, so it is let
        // through without a lookup.
        for (const std::string& id : row.ItemIDs)
            check.Expect(ToLowerContains(id, "random") || ShipItem::DoesExist(id), *table,
                         fmt::format("level {}: no item {}", row.Level, id));
        check.Expect(!row.ItemIDs.empty() || row.CanAddPreviousRewards, *table,
                     fmt::format("level {} lists nothing and does not offer the level before", row.Level));
    }
    check.Expect(ShipItem::DoesExist(PirateRankRewards::FallbackItemId), *table,
                 fmt::format("the item {} that stands in for a missing one is in no item table",
                             PirateRankRewards::FallbackItemId));
});

const ContentRule rankAssets("Pirate rank reward assets", [](ContentCheck& check) {
    for (const Ref<PirateRankReward>& reward : Resources::LoadAll<PirateRankReward>("PirateRankRewards/")) {
        // The casts pick out the two kinds with lists of their own to check; a reward of another
        // kind only has its icon checked.
        if (const auto* pack = As<PirateRankReward_Currency>(reward.Get()))
            check.Expect(!pack->CurrencyPool.empty() &&
                             std::ranges::all_of(pack->CurrencyPool, &Currency::HasOneCurrencyAboveZero),
                         *reward, "a currency reward needs packs, each of some currency");
        if (const auto* xp = As<PirateRankReward_XP>(reward.Get()))
            check.Expect(!xp->Amounts.empty() &&
                             std::ranges::all_of(xp->Amounts, [](int amount) { return amount > 0; }),
                         *reward, "an experience reward needs amounts above 0");
        const std::string icon = reward->GetRewardIcon();
        check.Expect(SpriteAtlas().Has(icon), *reward, fmt::format("the ui atlas has no sprite {}", icon));
    }
});

} // namespace
} // namespace skerrow
