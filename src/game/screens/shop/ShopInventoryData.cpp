/*
 * Draws a harbour's stock and keeps it as two lists of item ids. GenerateShopInventory leads: it
 * brings the standard list up to date, then the special one, which leaves out what the standard
 * list holds, and last sorts both together and deals them out again. IsDue decides for each list
 * whether it is redrawn, from a date kept in BrinkoPlayerPrefs. The lists are members of the
 * asset, so they carry over from one call to the next.
 */
#include "game/screens/shop/ShopInventoryData.h"

#include "engine/base/Lists.h"
#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/statics/PlayerLevel.h"
#include "game/items/ShipItem.h"

#include <algorithm>

namespace skerrow {
namespace {

/// One list of the stock and the date at which it is renewed.
struct StockList {
    // A reference to the asset's own list, so IsDue sees its present state.
    ShopInventoryData::Names& Items;
    ShopDateTime Duration;
    // Pointers to the accessors of one date, which let IsDue serve both lists.
    DateTime (*RefreshDate)();
    void (*SetRefreshDate)(DateTime);
};

/// Whether a new list must be drawn: its date has come (which moves the date a period on), it is asked for, or the
/// list is empty.
bool IsDue(const StockList& list, bool forceRefresh) {
    const DateTime now = Clock::Now();
    // The next date counts from now and not from the old date, so a long absence costs one draw.
    // Due at 10:00 with a period of 4 hours and visited at 15:00, the list is next due at 19:00.
    if (now >= list.RefreshDate()) {
        list.SetRefreshDate(now + list.Duration.GetTime());
        return true;
    }
    // Neither of these moves the date. The test for an empty list is what fills a shop whose date
    // another shop has already moved on.
    return forceRefresh || list.Items.empty();
}

/// Standard first, then by rarity and price.
bool ComesBefore(const ShipItem& a, const ShipItem& b) {
    // Rarity must weigh more than price, because GenerateShopInventory cuts the sorted items in
    // two by position.
    if (a.ItemRarity != b.ItemRarity)
        return a.ItemRarity < b.ItemRarity;
    return a.Cost.CompareTo(b.Cost) < 0;
}

} // namespace

REFLECT_RECORD(ShopDateTime, FIELDS(Days, Hours, Minutes, Seconds));
REFLECT(ShopInventoryData, Asset,
        FIELDS(StandardDuration, SpecialDuration, NumStandardItems, NumSpecialItems, StandardItems, SpecialItems,
               AlwaysStocked));

ShopInventoryData::Names ShopInventoryData::GenerateStandardItems(bool forceRefresh) {
    const StockList list{StandardItems, StandardDuration, &BrinkoPlayerPrefs::StandardShopRefreshDate,
                         &BrinkoPlayerPrefs::SetStandardShopRefreshDate};
    if (IsDue(list, forceRefresh)) {
        StandardItems = GenerateItems(NumStandardItems, BrinkoStatics::CalculateStandardRarities(), {});
        // Runs after a draw alone; a list that is not due stays as it was.
        KeepInStock(StandardItems);
    }
    return StandardItems;
}

// With room for 4, a draw of A, B, C, D and kept items B and E: B leaves the draw, D is dropped
// because 3 + 2 is more than 4, and the list becomes A, C, B, E.
void ShopInventoryData::KeepInStock(Names& drawn) const {
    Names kept;
    for (const Ref<ShipItem>& item : AlwaysStocked)
        if (item && !Contains(kept, item->ID))
            kept.push_back(item->ID);
    // The kept items take the places of the last ones drawn, so that the shelf holds no more than it has room for.
    std::erase_if(drawn, [&](const std::string& id) { return Contains(kept, id); });
    // The larger end counts, whichever way round the range is written.
    const int room = std::max(NumStandardItems.RangeStart, NumStandardItems.RangeEnd);
    // Kept items are not dropped: 5 of them with room for 4 empty the draw and give a list of 5.
    while (!drawn.empty() && CountOf(drawn) + CountOf(kept) > room)
        drawn.pop_back();
    drawn.insert(drawn.end(), kept.begin(), kept.end());
}

ShopInventoryData::Names ShopInventoryData::GenerateSpecialItems(bool forceRefresh) {
    const StockList list{SpecialItems, SpecialDuration, &BrinkoPlayerPrefs::SpecialShopRefreshDate,
                         &BrinkoPlayerPrefs::SetSpecialShopRefreshDate};
    if (IsDue(list, forceRefresh))
        SpecialItems = GenerateItems(NumSpecialItems, BrinkoStatics::CalculateSpecialRarities(), StandardItems);
    return SpecialItems;
}

ShopInventoryData::Names ShopInventoryData::GenerateItems(IntRange range, const std::vector<E_ITEM_RARITY>& rarity,
                                                          const Names& toRemove) {
    std::vector<const ShipItem*> candidates;
    for (const Ref<ShipItem>& item : ShipItem::AllItems()) {
        // The test for an empty rarity list also keeps the random index below from being asked of
        // no entries.
        if (!item->CanBeChestReward || item->ItemType == E_ITEM_TYPE::CONSUMABLE || rarity.empty())
            continue;
        // A fresh draw for each: with two rarities, each item of either passes half the time.
        if (item->ItemRarity == rarity[Random.Int(0, CountOf(rarity))])
            candidates.push_back(item.Get());
    }
    std::erase_if(candidates, [&](const ShipItem* item) {
        return std::ranges::any_of(toRemove, [&](const std::string& id) { return !id.empty() && item->Equals(id); });
    });
    const int count = range.GetRandom();

    // Shuffles by giving each candidate a random key and sorting on it.
    std::vector<std::pair<float, const ShipItem*>> shuffled;
    for (const ShipItem* item : candidates)
        shuffled.emplace_back(Random.Value(), item);
    std::ranges::stable_sort(shuffled, {}, &std::pair<float, const ShipItem*>::first);

    // With fewer candidates than asked for, the list is simply shorter. An empty one is drawn
    // again at the next call.
    Names result;
    for (const auto& [key, item] : shuffled)
        if (CountOf(result) < count && !Contains(result, item->ID))
            result.push_back(item->ID);
    return result;
}

void ShopInventoryData::GenerateShopInventory(bool forceRefresh, Names& standardItems, Names& specialItems) {
    const Names standard = GenerateStandardItems(forceRefresh);
    const Names special = GenerateSpecialItems(forceRefresh);
    // Must be read before the lists are cleared below, since it marks where the sorted items are
    // cut.
    const int standardCount = CountOf(StandardItems);

    std::vector<const ShipItem*> all;
    // Ids that name no item and repeats are left out. A repeat can arise when the standard list
    // alone was redrawn and took an item the special list still holds.
    for (const Names* list : {&standard, &special})
        for (const std::string& id : *list)
            if (const ShipItem* item = ShipItem::GetItemById(id); item && !Contains(all, item))
                all.push_back(item);
    std::ranges::stable_sort(all, [](const ShipItem* a, const ShipItem* b) { return ComesBefore(*a, *b); });

    StandardItems.clear();
    SpecialItems.clear();
    // With 4 standard and 3 special items, the first 4 in sorted order become the standard list,
    // whichever draw they came from. If a repeat leaves 6, the standard list still gets 4 and the
    // special one 2.
    for (int i = 0; i < CountOf(all); ++i)
        (i < standardCount ? StandardItems : SpecialItems).push_back(all[i]->ID);
    standardItems = StandardItems;
    specialItems = SpecialItems;
}

ShopInventoryData::Names ShopInventoryData::RemoveSpecialItem(const std::string& itemID) {
    // Once the last id is gone, the empty list makes IsDue ask for a new draw at the next call.
    std::erase(SpecialItems, itemID);
    return SpecialItems;
}

} // namespace skerrow
