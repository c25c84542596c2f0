/*
 * Picks the item that a pirate rank pays, from a table that is loaded once and shared.
 * GetRewardAtLevel finds the level's row and takes the first source that yields something: a
 * random item of a drawn rarity, one of the row's own items, the row before, or a chest's cards.
 * The two FindRandomUnownedItemOfRarity methods search the item lists instead of the table, and
 * prefer what the loaded profile does not own.
 */
#include "game/progression/rewards/PirateRankRewards.h"

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/items/ShipItem.h"
#include "game/profile/Blueprint.h"
#include "game/profile/PlayerProfile.h"
#include "game/progression/rewards/BrinkoRewards.h"

namespace skerrow {

REFLECT(PirateRankRewards, Asset, FIELDS(RewardData));

namespace {

// One matching id is enough to make the whole row random; its other ids are then not looked at.
bool AsksForRandom(const ItemRewardData& row) {
    return std::ranges::any_of(row.ItemIDs, [](const std::string& id) { return ToLowerContains(id, "random"); });
}

// The result points into the table's own vector, so the caller must keep the table alive and
// unchanged while using it. If a level is listed twice, the first row wins.
const ItemRewardData* RowOf(const PirateRankRewards& table, int level) {
    const auto found = std::ranges::find(table.RewardData, level, &ItemRewardData::Level);
    return found == table.RewardData.end() ? nullptr : &*found;
}

// Without a loaded profile nothing counts as owned.
bool Owned(const ShipItem& item) {
    return PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->PlayerInventory.OwnsItem(item.ID);
}

bool IsCandidate(const ShipItem* item, E_ITEM_RARITY rarity) {
    return item && !item->IsConsumable() && item->ItemRarity == rarity;
}

} // namespace

Ref<PirateRankRewards> PirateRankRewards::Current() {
    static Ref<PirateRankRewards> loaded;
    // A load that fails leaves the reference empty, so the next call tries again.
    if (!loaded)
        loaded = Resources::Load<PirateRankRewards>(Path);
    return loaded;
}

Ref<ShipItem> PirateRankRewards::GetRewardAtLevel(int currentLevel, const ShipItem* previousReward) {
    const Ref<PirateRankRewards> table = Current();
    if (!table || table->RewardData.empty())
        return nullptr;
    const int highest = std::ranges::max(table->RewardData, {}, &ItemRewardData::Level).Level;
    // Levels past the table repeat its highest row: with rows up to 30, level 35 reads row 30 and
    // level 0 reads row 1. The inner max keeps the upper bound from falling below 1, which
    // std::clamp does not allow.
    const int level = std::clamp(currentLevel, 1, std::max(highest, 1));
    const ItemRewardData* row = RowOf(*table, level);
    if (row && !row->ItemIDs.empty()) {
        if (AsksForRandom(*row))
            return FindRandomUnownedItemOfRarity();
        const std::vector<Ref<ShipItem>> items = row->Items();
        if (!items.empty())
            return GetRandom(items);
    }
    std::vector<Ref<ShipItem>> candidates = row ? row->Items() : std::vector<Ref<ShipItem>>();
    // This reaches back one row only: level 7 adds the items of row 6, not those of row 5.
    if (row && row->CanAddPreviousRewards)
        if (const ItemRewardData* previous = RowOf(*table, level - 1))
            for (const Ref<ShipItem>& item : previous->Items())
                candidates.push_back(item);
    if (candidates.empty()) {
        const int chestLevel = PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerLevel : level;
        candidates = BrinkoRewards::PopulateChest(chestLevel);
    }
    // The previous reward is dropped only from this fallback pool; the picks returned above do not
    // look at it.
    std::erase_if(candidates, [&](const Ref<ShipItem>& item) {
        return !item || (previousReward && item->ID == previousReward->ID);
    });
    return candidates.empty() ? nullptr : GetRandom(candidates);
}

Ref<ShipItem> PirateRankRewards::FindRandomUnownedItemOfRarity() {
    const E_ITEM_RARITY rarity = GetRandom(BrinkoStatics::CalculateSpecialRarities());
    std::vector<Ref<ShipItem>> eligible;
    for (const Ref<ShipItem>& item : ShipItem::AllItems())
        if (item->CanBeChestReward && IsCandidate(item.Get(), rarity))
            eligible.push_back(item);
    for (const Ref<ShipItem>& item : Blueprint::GetAllRewards())
        if (IsCandidate(item.Get(), rarity))
            eligible.push_back(item);
    // The eligible list is kept whole, so a player who owns all of that rarity still gets an item,
    // though a duplicate.
    std::vector<Ref<ShipItem>> unowned = eligible;
    std::erase_if(unowned, [](const Ref<ShipItem>& item) { return Owned(*item); });
    if (unowned.empty()) {
        Log::Error("PirateRankRewards.FindRandomUnownedItemOfRarity found no items!");
        unowned = eligible;
    }
    return unowned.empty() ? nullptr : GetRandom(unowned);
}

Ref<ShipItem> PirateRankRewards::FindRandomUnownedItemOfRarity(const ShipItem* item) {
    if (!item) {
        Log::Error("Item passed in was NULL!");
        return ShipItem::GetItemById(FallbackItemId);
    }
    std::vector<Ref<ShipItem>> candidates;
    for (const Ref<ShipItem>& other : ShipItem::AllItems())
        if (other->CanBeChestReward && IsCandidate(other.Get(), item->ItemRarity) && !Owned(*other))
            candidates.push_back(other);
    // With no other item to offer, the caller gets back the very item it passed in.
    return candidates.empty() ? Ref<ShipItem>(const_cast<ShipItem*>(item)) : GetRandom(candidates);
}

} // namespace skerrow
