#pragma once

#include "engine/base/Enum.h"

#include <algorithm>

namespace skerrow {

ENUM(E_ITEM_TYPE, CONSUMABLE, PASSIVE_ITEM, PASSIVE_WEAPON, ACTIVE_ITEM);

/// Of items, and also of chests, keys and prizes.
ENUM(E_ITEM_RARITY, COMMON, UNCOMMON, RARE, LEGENDARY);

/// One rarity up; LEGENDARY stays.
inline E_ITEM_RARITY RarityAbove(E_ITEM_RARITY rarity) {
    return static_cast<E_ITEM_RARITY>(std::min(ToInt(rarity) + 1, ToInt(E_ITEM_RARITY::LEGENDARY)));
}

/// One rarity down; COMMON stays.
inline E_ITEM_RARITY RarityBelow(E_ITEM_RARITY rarity) {
    return static_cast<E_ITEM_RARITY>(std::max(ToInt(rarity) - 1, ToInt(E_ITEM_RARITY::COMMON)));
}

/// How the player came by an item, a ship or a chest.
ENUM(E_ITEM_SOURCE, PURCHASE_CURRENCY, CHEST = 2, CHEST_IAP, MISSION, PIRATE_RANK_LEVEL_UP, PROMO_CODE, SPIN_TO_WIN,
     BATTLE_PASS);

} // namespace skerrow
