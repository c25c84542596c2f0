#pragma once

#include "engine/scene/Ref.h"
#include "game/items/ItemEnums.h"

#include <string>
#include <vector>

namespace skerrow {

class ShipItem;

/// One chest to open.
struct ChestRewardsData {
    E_ITEM_RARITY ChestRarity{};
    std::vector<Ref<ShipItem>> Rewards;

    /// "Rare Rewards: cannon_big, ShipRepair_Small, gold_small".
    std::string ToString() const;
};

} // namespace skerrow
