#pragma once

#include "engine/assets/Asset.h"
#include "game/items/ItemEnums.h"
#include "game/profile/Currency.h"

namespace skerrow {

class ShipItem;

/// A recipe that turns owned items into another. With one required item it is a dabloon upgrade; with more, it is
/// crafted at the anvil.
class Blueprint : public Asset {
    REFLECTED(Blueprint);

public:
    using Ids = std::vector<std::string>;

    static const std::vector<Ref<Blueprint>>& AllBlueprints();
    static const std::vector<Ref<Blueprint>>& AllDabloonBlueprints();
    static const std::vector<Ref<Blueprint>>& AllCraftingBlueprints();
    static std::vector<Ref<ShipItem>> GetAllRewards();
    /// Each item once.
    static std::vector<Ref<ShipItem>> GetAllRequiredItems();

    static Ref<Blueprint> GetBlueprintById(std::string_view id);
    /// The dabloon upgrade of the item, if it has one.
    static Ref<Blueprint> IsItemUpgradeable(std::string_view itemId);
    /// The crafting recipes that the items are part of: those that need an active item first, then the longest.
    static std::vector<Ref<Blueprint>> FindAllMatchingBlueprints(const Ids& itemIds);
    static Ref<Blueprint> FindAnyMatchingWithID(std::string_view itemId);
    /// The crafting recipe that needs exactly these items.
    static Ref<Blueprint> FindBlueprintFromItemIds(const Ids& itemIds);
    /// Despite its name, crafts at once whatever recipe needs exactly these items. It takes no dabloons.
    static bool CheckRequirements(const Ids& itemIds);

    const std::string& BlueprintID() const { return ID; }
    const Ids& RequiredIds() const { return RequiredItemIds; }
    const std::string& RewardItemId() const { return RewardID; }
    Currency Price() const { return Cost; }
    int GoodsPrice() const { return GoodsCost; }
    int DabloonsPrice() const { return DabloonCost; }
    E_ITEM_RARITY Rarity() const;
    std::string RewardIconName() const;
    std::string RewardItemName() const;

    bool ContainsItem(std::string_view itemId) const;
    /// Whether these are exactly the required items, in any order.
    bool RequirementsMet(const Ids& itemIds) const;
    /// Takes the costs and the required items. The caller checks that the player can pay, and gives the reward.
    void PurchaseItem() const;

private:
    Ref<ShipItem> RewardItem() const;

    std::string ID = "Blueprint ID";
    std::string RewardID = "What you get";
    /// One entry for each piece, so an id may repeat.
    Ids RequiredItemIds;
    Currency Cost{100};
    int GoodsCost = 0;
    int DabloonCost = 0;
};

} // namespace skerrow
