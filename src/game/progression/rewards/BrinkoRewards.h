#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/items/ItemEnums.h"

#include <string>
#include <vector>

namespace skerrow {

class ShipItem;

/// Raised with the gold that a watched ad gave.
using AdWatchedEvent = Event<int>;

/// The draw of one chest's cards. A card already drawn for this chest is not drawn again.
class GenerateUniqueChestRewards {
public:
    virtual ~GenerateUniqueChestRewards() = default;

    std::vector<Ref<ShipItem>> Rewards;

    /// Chest cards of the rarity that are not consumables, less those drawn already.
    virtual std::vector<Ref<ShipItem>> GenerateRewardPool(E_ITEM_RARITY rarity) const;
    std::vector<Ref<ShipItem>> GenerateConsumeableRewardPool(E_ITEM_RARITY rarity) const;

    /// A card of the rarity: an item when the rarity's consumable curve says so and getItem allows it, else a
    /// consumable. Null when even the common pools are empty.
    Ref<ShipItem> GetRandomItemOfRarity(E_ITEM_RARITY rarity, bool getItem);
    Ref<ShipItem> TryGetItemOfRarity(E_ITEM_RARITY rarity) const;
    Ref<ShipItem> GetRandomConsumableItem(E_ITEM_RARITY rarity) const;

    /// Curves are read from the resource store on every draw, by these paths.
    static std::string RarityName(E_ITEM_RARITY rarity);
    static std::string GameCardCurvePath(int chestLevel, int card);
    static std::string StoredCardCurvePath(E_ITEM_RARITY rarity, int card);
    static std::string ConsumableCurvePath(E_ITEM_RARITY rarity);

protected:
    std::vector<Ref<ShipItem>> Pool(E_ITEM_RARITY rarity, bool consumables) const;
    std::vector<Ref<ShipItem>> WithoutDrawn(std::vector<Ref<ShipItem>> pool) const;
    /// When the common pool has nothing left that this chest has not drawn, a card may come again.
    Ref<ShipItem> PickFrom(E_ITEM_RARITY rarity, bool consumables) const;
};

/// A chest won in play: its cards follow the player's level, with at most one card that is not a consumable.
class GenerateUniqueChestRewards_Game : public GenerateUniqueChestRewards {
public:
    std::vector<Ref<ShipItem>> GenerateRewards(int level);
};

/// A chest kept in the inventory: its cards follow its rarity, and the rare ones may hold bosses' items.
class GenerateUniqueChestRewards_IAP : public GenerateUniqueChestRewards {
public:
    std::vector<Ref<ShipItem>> GenerateRewards(E_ITEM_RARITY rarity);
    std::vector<Ref<ShipItem>> GenerateRewardPool(E_ITEM_RARITY rarity) const override;
};

/// What chests hold, and the giving of rewards.
namespace BrinkoRewards {

inline constexpr int GOLD_REWARD_FROM_AD = 20;
inline AdWatchedEvent OnGoldAdWatched;

/// The cards of a game chest, by the loaded player's level; the argument is not used.
std::vector<Ref<ShipItem>> PopulateChest(int level);
/// The cards of a stored chest of that rarity.
std::vector<Ref<ShipItem>> PopulateChestIAPChest(E_ITEM_RARITY rarity);
/// The first chest's cards: a repair, a lamp and gold.
std::vector<Ref<ShipItem>> PopulateChestWithTutorialItems();
/// Shuffles in place, readies every card, and returns the same array.
std::vector<Ref<ShipItem>>& ShuffleRewards(std::vector<Ref<ShipItem>>& rewards);
/// A shuffled, readied copy; the argument keeps its order.
std::vector<Ref<ShipItem>> ShuffleRewardsNewArray(const std::vector<Ref<ShipItem>>& rewards);

/// Gives each card once, then saves once.
void GiveRewards(const std::vector<Ref<ShipItem>>& rewards);
void GiveRewards(const std::vector<Ref<ShipItem>>& rewards, E_ITEM_SOURCE source);
void GiveRewardsIAP(const std::vector<Ref<ShipItem>>& rewards);
/// The gold of a watched ad.
void GiveGoldFromAd();

} // namespace BrinkoRewards
} // namespace skerrow
