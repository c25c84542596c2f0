/*
 * Checks that the curves, items and tables which chests and boss rewards draw on are present and
 * well formed. Three separate rules cover the curve assets, the number of common chest items, and
 * the boss tables. Curve paths come from GenerateUniqueChestRewards, apart from the wheel prize
 * path, which is put together here, so a change to its naming must be made here as well.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "game/core/data/RandomFromCurve.h"
#include "game/items/ShipItem.h"
#include "game/items/kinds/RewardItems.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/progression/rewards/BrinkoRewards.h"

#include <array>
#include <set>

// What chests and boss rewards need of their curves, items and tables.
namespace skerrow {
namespace {

constexpr std::array ChestLevels{5, 9, 15, 16};
constexpr std::array Rarities{E_ITEM_RARITY::COMMON, E_ITEM_RARITY::UNCOMMON, E_ITEM_RARITY::RARE,
                              E_ITEM_RARITY::LEGENDARY};
constexpr std::array BossLevels{1, 10, 20};
constexpr int MinimumCommonCards = 3;

// Four levels with three cards each make 12 lookups. Each of the four rarities adds three stored
// card curves, one consumable curve and one wheel curve, which is 20 more.
const ContentRule chestCurves("Chest curves", [](ContentCheck& check) {
    for (const int level : ChestLevels)
        for (int card = 1; card <= 3; ++card)
            check.ExpectResource<RandomRarityFromCurve>(GenerateUniqueChestRewards::GameCardCurvePath(level, card));
    for (const E_ITEM_RARITY rarity : Rarities) {
        for (int card = 1; card <= 3; ++card)
            check.ExpectResource<RandomRarityFromCurve>(GenerateUniqueChestRewards::StoredCardCurvePath(rarity, card));
        check.ExpectResource<RandomBoolFromCurve>(GenerateUniqueChestRewards::ConsumableCurvePath(rarity));
        check.ExpectResource<RandomRarityFromCurve>("Curves/Prizes/Curve_WheelPrize_" +
                                                    GenerateUniqueChestRewards::RarityName(rarity));
    }
});

const ContentRule chestCards("Chest cards", [](ContentCheck& check) {
    int consumables = 0;
    int items = 0;
    for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
        // Scrap is left out by type, so a type derived from Item_Scrap is left out too.
        if (!item->CanBeChestReward || item->ItemRarity != E_ITEM_RARITY::COMMON ||
            item->RuntimeType().IsA(Item_Scrap::StaticType()))
            continue;
        // Each item left adds to exactly one of the two counts. Both must reach the minimum by
        // themselves: five consumables and two other items still fail.
        ++(item->IsConsumable() ? consumables : items);
    }
    check.Expect(consumables >= MinimumCommonCards && items >= MinimumCommonCards, "Items",
                 "a chest deals three different cards, so it needs three common chest consumables and three common "
                 "chest items besides scrap");
});

const ContentRule bossRewards("Boss rewards", [](ContentCheck& check) {
    std::set<E_BOSS_TYPE> kinds;
    for (const Ref<BossItemReward>& reward : BossItemReward::AllItems()) {
        // insert reports false for a kind already in the set, which flags the second table of that
        // kind. The set does not grow then, so the count at the end still shows that another kind
        // has none.
        check.Expect(kinds.insert(reward->BossType).second, *reward, "each boss kind has one reward table");
        const bool levelsInOrder = reward->BossData.size() == BossLevels.size() &&
                                   std::ranges::equal(reward->BossData, BossLevels, {}, &BossRewardData::Level,
                                                      [](int level) { return level; });
        check.Expect(levelsInOrder, *reward, "a boss's rows are its levels 1, 10 and 20, in that order");
        for (const BossRewardData& row : reward->BossData) {
            // Two consumables and one other item give a count of 1 and pass; three consumables
            // give 0 and fail.
            const auto nonConsumables = std::ranges::count_if(
                row.Items, [](const Ref<ShipItem>& item) { return item && !item->IsConsumable(); });
            check.Expect(row.Items.size() == 3 && nonConsumables == 1, *reward,
                         "a boss's chest holds three cards, one of them the boss's own item");
        }
    }
    check.Expect(kinds.size() == EnumValues<E_BOSS_TYPE>().size(), BossItemReward::Folder,
                 "every boss kind needs a reward table");
});

} // namespace
} // namespace skerrow
