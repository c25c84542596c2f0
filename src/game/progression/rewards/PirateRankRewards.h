#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/rewards/BossItemReward.h"

namespace skerrow {

class ShipItem;

/// The items that a pirate rank gives, by level: one listed for the level, one the player lacks of a rarity that
/// suits them (an id holding "random"), or a chest's card.
class PirateRankRewards : public Asset {
    REFLECTED(PirateRankRewards);

public:
    static constexpr std::string_view Path = "PirateRankRewards/PirateRankRewards";
    /// What is offered in place of an item that was never given: the catalogue's plain bow, the deck crossbow.
    static constexpr std::string_view FallbackItemId = "crossbow";

    /// One row per level.
    std::vector<ItemRewardData> RewardData;

    static Ref<PirateRankRewards> Current();
    /// previousReward may be null; it is left out of what the level's earlier rows offer.
    static Ref<ShipItem> GetRewardAtLevel(int currentLevel, const ShipItem* previousReward);
    static Ref<ShipItem> FindRandomUnownedItemOfRarity();
    static Ref<ShipItem> FindRandomUnownedItemOfRarity(const ShipItem* item);
};

} // namespace skerrow
