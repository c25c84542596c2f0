#pragma once

#include "engine/scene/Event.h"
#include "game/items/ItemEnums.h"
#include "game/profile/Currency.h"
#include "game/profile/PlayerItem.h"
#include "game/profile/RewardSource.h"
#include "game/ship/PerkType.h"

#include <map>

namespace skerrow {

class PlayerPerk;
class PlayerProfile;
class ShipItem;
struct StructureCost;

/// Carries the id of the item concerned.
using OnItemUpdatedEvent = Event<const std::string&>;

/// What the player owns, apart from ships: money, goods, chests and items. Only the operations that say so save.
class Inventory {
public:
    using ChestCounts = std::map<E_ITEM_RARITY, int>;

    struct ChestRarityData {
        E_ITEM_RARITY Rarity{};
        bool IsGameChest = false;

        bool operator==(const ChestRarityData&) const = default;
    };

    static inline OnItemUpdatedEvent OnItemQtyUpdated;
    static inline OnItemUpdatedEvent OnItemNewUpdated;
    static inline Event<> OnItemRemoved;
    static inline Event<> OnTransactionWithItem;
    /// Currencies or goods changed, or an item was bought, sold or used up.
    static inline Event<> OnCurrencyUpdated;
    /// A chest was stowed or taken out.
    static inline Event<> OnChestsChanged;
    /// These carry the rich text that the HUD floats for a pickup.
    static inline Event<const std::string&> ThrowGoldText;
    static inline Event<const std::string&> ThrowGoodsText;

    Inventory() = default;
    /// Changes to a copy would be lost without a sign.
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    Currency PlayerCurrency;
    int PlayerGoods = 0;
    int CollectedDabloons = 0;
    /// Each gives an ad's reward without the ad.
    int NumRewardAdSkips = 0;
    int NumLives = 0;
    /// Chests won on the prize wheel.
    ChestCounts SavedChests;
    /// Chests found at sea, earned with keys or given by the battle pass.
    ChestCounts SavedGameChests;
    /// In the order they were first given. Consumables are never held.
    std::vector<PlayerItem> PlayerItems;
    Event<int> OnRewardedAdSkipsChangedEvent;

    // Currencies. Nothing that takes checks first, and nothing goes below zero.
    Currency GetCurrency() const { return PlayerCurrency; }
    int GetCurrencyAmount(E_CURRENCY_TYPE type) const { return PlayerCurrency.GetCurrencyAmount(type); }
    bool HasEnoughCurrencyToPurchase(Currency cost) const { return PlayerCurrency.HasEnoughCurrencyToPurchase(cost); }
    bool HasEnoughGoldToPurchase(Currency cost) const { return PlayerCurrency.Gold >= cost.Gold; }
    bool HasEnoughGemsToPurchase(Currency cost) const { return PlayerCurrency.HasEnoughGemsToPurchase(cost); }
    bool HasEnoughToPurchaseStructureCost(const StructureCost& cost) const;
    void InitCurrency(Currency currency) { PlayerCurrency = currency; }
    /// Only gold found in the world is boosted, and the run counts the boosted amount.
    void GiveCurrencySingle(E_CURRENCY_TYPE type, int amount, E_REWARD_SOURCE_TYPE source, bool shouldSave);
    /// Gold from any source is boosted, and the run counts world gold before the boost.
    void GiveWholeCurrency(Currency currency, E_REWARD_SOURCE_TYPE source, bool shouldSave);
    /// Without any boost.
    void GiveWholeCurrency(Currency currency);
    /// Saves.
    void TakeCurreny(Currency cost);

    // Goods and dabloons.
    bool HasEnoughGoods(int amount) const { return PlayerGoods >= amount; }
    bool HasEnoughGoodsToPurchase(int goods) const { return HasEnoughGoods(goods); }
    bool HasEnoughDabloonsToPurchase(int dabloons) const { return CollectedDabloons >= dabloons; }
    void InitGoods(int amount) { PlayerGoods = amount; }
    /// Always boosted.
    void GiveGoods(int amount);
    /// Saves.
    void TakeGoods(int amount);
    void InitDabloons(int amount) { CollectedDabloons = amount; }
    void GiveDabloons(int amount);
    /// Saves.
    void TakeDabloons(int amount);

    // Ad skips and lives.
    void InitRewardAdSkips(int value);
    void GiveRewardAdSkip(int quantity);
    void TakeRewardAdSkip() { GiveRewardAdSkip(-1); }
    void SetNumLives(int value) { NumLives = value; }
    void AddLives(int value);
    /// Also cuts the rest down to ten.
    void TakeLife();

    // Chests.
    void GiveChest(E_ITEM_RARITY rarity, int amount);
    void GiveGameChest(E_ITEM_RARITY rarity, int amount);
    void TakeChest(E_ITEM_RARITY rarity);
    void TakeGameChest(E_ITEM_RARITY rarity);
    /// One entry for each chest: the rarest first, and within a rarity the game chests last.
    std::vector<ChestRarityData> GetChestRarities() const;

    // The loaded profile's boosts.
    Ref<PlayerPerk> GetPerk(E_PERK_TYPE type) const;
    float GetPerkValue(E_PERK_TYPE type) const;
    bool GetIsPerkActive(E_PERK_TYPE type) const;
    /// The amount as that type's boost makes it, rounded up.
    int Boosted(int amount, E_PERK_TYPE type) const;

    // Items. Equipped copies are those on the ship in play, or outside a run on the ship to be sailed next.
    bool OwnsItem(std::string_view itemId) const;
    bool OwnsItem(const ShipItem* item) const;
    bool IsItemNew(std::string_view itemId) const;
    std::vector<std::string> GetOwnedItems() const;
    int GetNewItemCount() const;
    int GetTotalItemCount(std::string_view itemId) const;
    bool HasAmountInInventory(const ShipItem* item, int amount) const;
    /// Whether the player already owns as many as can be equipped.
    bool ShouldAskForItemCountBeforePurchase(const ShipItem* item) const;
    int GetEquippedItemCount(std::string_view itemId) const;
    int GetEquippedItemCount(const ShipItem* item) const;
    int GetTotalMinusEquippedItemCount(std::string_view itemId) const;
    /// Counts every equipped item whose class is this one's, derives from it or is a base of it.
    int GetEquippedItemCountOfType(const ShipItem* item) const;

    // Ids are taken by value, since they often belong to a stack or an item that the change removes.
    void InitializeInventory(std::vector<PlayerItem> items) { PlayerItems = std::move(items); }
    /// Also clears the stack's share of the new-item badge.
    void SetItemState(std::string itemId, bool isNew);
    /// Raises no event.
    void GiveItem(std::string itemId, int amount);
    void GivePrizeItem(std::string itemId, int amount);
    /// Saves.
    void GiveItemForMission(std::string itemId, int quantity);
    /// Takes the price once, whatever the quantity. Saves.
    void PurchaseItem(std::string itemId, int quantity);
    /// Unequips what is no longer owned. Raises no event.
    void TakeItem(std::string itemId, int quantity);
    /// The same for the inventory of a profile that need not be the loaded one.
    void TakeItem(std::string itemId, int quantity, PlayerProfile& owner, std::string_view sailedShipId);
    /// For a recipe's ingredients. Saves.
    void TryTakeItem(std::string itemId, int quantity);
    /// Saves only during a run.
    void TakeItemForMission(std::string itemId, int quantity);
    /// Pays once, whatever the quantity. Saves.
    void SellItem(std::string itemId, int quantity);

private:
    /// Null unless OwnsItem.
    const PlayerItem* OwnedStack(std::string_view itemId) const;
    void Acquire(const std::string& itemId, int quantity, E_ITEM_SOURCE source);
    void TakeAndAnnounce(const std::string& itemId, int quantity);
};

} // namespace skerrow
