#pragma once

#include "engine/scene/Ref.h"
#include "game/items/ItemEnums.h"

namespace skerrow {

class ShipItem;

/// One chest to open.
struct ChestRewardsData {
    E_ITEM_RARITY ChestRarity{};
    std::vector<Ref<ShipItem>> Rewards;

    // PENDING: the ids of the cards.
    std::string ToString() const { return EnumName(ChestRarity); }
};

} // namespace skerrow
