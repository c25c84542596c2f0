#pragma once

#include "engine/scene/Ref.h"
#include "game/items/ItemEnums.h"

#include <functional>
#include <string>
#include <vector>

namespace skerrow {

class ShipItem;

/// One chest to open.
struct ChestRewardsData {
    E_ITEM_RARITY ChestRarity{};
    std::vector<Ref<ShipItem>> Rewards;
    /// Set when a game chest was stored for this opening, which then takes it from the inventory. Openings that hand
    /// over fresh cards with no chest behind them (a boss's chest, or one of the undead isle's, taken off the water)
    /// clear it, so that they never take a chest that the player holds.
    bool StandsForStoredChest = true;
    /// Runs just before the cards are given, so that the save that holds them holds what it changes too.
    std::function<void()> BeforeGiven;

    /// "Rare Rewards: cannon_big, ShipRepair_Small, gold_small".
    std::string ToString() const;
};

} // namespace skerrow
