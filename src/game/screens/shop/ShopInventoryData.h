#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Ref.h"
#include "game/core/data/Ranges.h"
#include "game/items/ItemEnums.h"

namespace skerrow {

class ShipItem;

/// A length of time as content writes it.
struct ShopDateTime {
    RECORD(ShopDateTime);

    int Days = 0;
    int Hours = 0;
    int Minutes = 0;
    int Seconds = 0;

    TimeSpan GetTime() const { return TimeSpan::Of({Days, Hours, Minutes, Seconds}); }
};

/// Draws a harbour's rotating stock from the catalogue: a few standard items and a few special ones, of rarities that
/// grow with the player's level. A list lasts its period, or until it is empty or an advert renews it. The stock lives
/// only in memory; the two dates of renewal are the device's, and every shop shares them. Some items are on the
/// standard list of every draw, such as the plain cannon that opens the first boss gate once the captain's own has
/// been made brass.
class ShopInventoryData : public Asset {
    REFLECTED(ShopInventoryData);

public:
    using Names = std::vector<std::string>;

    ShopDateTime StandardDuration;
    ShopDateTime SpecialDuration;
    IntRange NumStandardItems{3, 4};
    IntRange NumSpecialItems{2, 3};
    Names StandardItems;
    Names SpecialItems;
    std::vector<Ref<ShipItem>> AlwaysStocked;

    /// Brings the stock up to date and gives both lists.
    void GenerateShopInventory(bool forceRefresh, Names& standardItems, Names& specialItems);
    /// Takes every copy of the id off the special list, and gives what is left.
    Names RemoveSpecialItem(const std::string& itemID);

private:
    Names GenerateStandardItems(bool forceRefresh);
    Names GenerateSpecialItems(bool forceRefresh);
    void KeepInStock(Names& drawn) const;
    static Names GenerateItems(IntRange range, const std::vector<E_ITEM_RARITY>& rarity, const Names& toRemove);
};

} // namespace skerrow
