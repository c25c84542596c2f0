// What saved profiles need of the content.

#include "engine/assets/ContentCheck.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ShipItem.h"
#include "game/missions/Mission.h"
#include "game/missions/story/ItemRewardChapters.h"
#include "game/profile/Blueprint.h"
#include "game/profile/BrinkoLevelSystem.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/save/SaveXml.h"
#include "game/progression/battlepass/BattlePassSeason.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/progression/rewards/PirateRankRewards.h"
#include "game/progression/wheel/BrinkoPrize.h"
#include "game/ship/PlayerPerk.h"
#include "game/ship/Ship.h"

#include <map>
#include <set>

namespace skerrow {

namespace {

/// Saves join ids into texts with these, and split them again on reading.
constexpr std::string_view SaveSeparators = "#$,";

// Fails an id that is empty, that XML text cannot carry, or that holds a separator. 'Iron#Hull'
// would come back from a save as two pieces, while 'IronHull' passes.
void ExpectSavable(ContentCheck& check, const Object& owner, std::string_view id) {
    check.Expect(!id.empty() && SaveDocument::IsXmlText(id) && id.find_first_of(SaveSeparators) == id.npos, owner,
                 fmt::format("the id '{}' must be a text without '#', '$' or ',' for saves to hold it", id));
}

// Perks are checked by ProductID and blueprints by what BlueprintID() returns; the others by their
// ID field. A new kind of content whose ids are saved needs a loop of its own here. Ids are not
// compared with one another, so this rule does not find duplicates.
const ContentRule idsSurviveSaves("Saved ids", [](ContentCheck& check) {
    for (const auto& item : ShipItem::AllItems())
        ExpectSavable(check, *item, item->ID);
    for (const auto& ship : Ship::AllShips())
        ExpectSavable(check, *ship, ship->ID);
    for (const auto& prize : BrinkoPrize::AllPrizes())
        ExpectSavable(check, *prize, prize->ID);
    for (const auto& mission : Mission::AllMissions())
        ExpectSavable(check, *mission, mission->ID);
    for (const auto& perk : PlayerPerkUtility::AllPerks())
        ExpectSavable(check, *perk, perk->ProductID);
    for (const auto& blueprint : Blueprint::AllBlueprints())
        ExpectSavable(check, *blueprint, blueprint->BlueprintID());
});

const ContentRule aNewProfileSailsWithItsItems("Starting profile", [](ContentCheck& check) {
    // How many starting items need each slot type. Types that no starting item uses never enter
    // the map, so the ship is not asked for them.
    std::map<E_SLOT_TYPE, int> wanted;
    for (const std::string_view id : PlayerProfile::StartingItemIds) {
        const auto item = ShipItem::GetItemById(id);
        // An unknown id fails here through the short circuit, before ItemType is read, and is then
        // left out of the slot count. The owner is a folder name because an unknown id has no
        // object to report.
        check.Expect(item && item->ItemType != E_ITEM_TYPE::CONSUMABLE, "Items/",
                     fmt::format("a new profile starts with '{}', which must be an item that can be held", id));
        if (item)
            ++wanted[item->SlotType()];
    }
    // Compares totals per type: three starting items of one type on a ship with two such slots
    // fail, as 2 >= 3 is false.
    for (const auto& [slotType, count] : wanted)
        check.Expect(Ship::GetNumOfSlotsByTag(GameManager::StartingShipID, slotType) >= count, "Ships/Player",
                     fmt::format("the starting ship needs {} {} slots for the items that a new profile starts with",
                                 count, slotType));
});

/// The ids of the items that a captain comes by in play other than from a shop or a chest: a new profile's, the
/// story's, the bosses', the forge's and the dabloon anvil's, the pirate ranks' and the free tiers of the pirate pass.
std::set<std::string> ItemsGivenInPlay() {
    std::set<std::string> given(PlayerProfile::StartingItemIds.begin(), PlayerProfile::StartingItemIds.end());
    // Content may leave an item reference unset, so null is skipped. The set absorbs an item that
    // is given in several places.
    const auto add = [&](const ShipItem* item) {
        if (item)
            given.insert(item->ID);
    };
    // Only these three chapter types are looked into. Another mission type that gives an item
    // needs its own branch, or the completion rule below will report that item as impossible to
    // get unless it has another source.
    for (const Ref<Mission>& mission : Mission::AllMissions()) {
        if (const auto* mech = As<Story_KillDwarfMech>(mission))
            add(mech->ItemToGive);
        else if (const auto* volcano = As<Story_KillVolcanoMonster>(mission))
            add(volcano->ItemToGive);
        else if (const auto* crocodile = As<Story_KillCrocodile>(mission))
            add(crocodile->ItemToGive);
    }
    for (const Ref<ShipItem>& item : BossItemReward::GetAllBossItems())
        add(item);
    for (const Ref<Blueprint>& blueprint : Blueprint::AllBlueprints())
        given.insert(blueprint->RewardItemId());
    // Without a current set of ranks this source adds nothing, and items given by rank alone then
    // fail the completion rule.
    if (const Ref<PirateRankRewards> ranks = PirateRankRewards::Current())
        for (const ItemRewardData& row : ranks->RewardData)
            given.insert(row.ItemIDs.begin(), row.ItemIDs.end());
    for (const Ref<BattlePass::BattlePassSeason>& season : BattlePass::BattlePassSeason::Seasons())
        for (const BattlePass::BattlePassTier& tier : season->Tiers)
            if (tier.Free.RewardType == BattlePass::E_BATTLE_PASS_REWARD_TYPE::ITEM)
                given.insert(tier.Free.Id);
    return given;
}

// A captain can own everything that the profile's completion counts, and so reach all of it.
const ContentRule everythingCanBeHad("Completion", [](ContentCheck& check) {
    // Gathered once, before the loop, as it walks several catalogues. An item that can be a chest
    // reward passes without being in the set.
    const std::set<std::string> given = ItemsGivenInPlay();
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (PlayerProfile::CountsTowardsCompletion(*item))
            check.Expect(item->CanBeChestReward || given.contains(item->ID), *item,
                         "it counts towards completion, but no shop, chest, chapter, boss, recipe, rank or free tier "
                         "of the pirate pass gives it");
    // With no level system every ship fails the check, and the short circuit keeps the null from
    // being dereferenced. A ship at exactly the last level passes: with 30 levels, 30 is accepted
    // and 31 is not.
    const Ref<BrinkoLevelSystem> levels = PlayerProfile::LevelSystem();
    for (const Ref<Ship>& ship : Ship::AllShips())
        check.Expect(levels && ship->ShipLevel <= levels->GetMaxLevel(), *ship,
                     fmt::format("it is for sale from level {}, beyond the last level", ship->ShipLevel));
});

} // namespace

} // namespace skerrow
