#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

ENUM(E_ITEM_TYPE, CONSUMABLE, PASSIVE_ITEM, PASSIVE_WEAPON, ACTIVE_ITEM);

/// Of items, and also of chests, keys and prizes.
ENUM(E_ITEM_RARITY, COMMON, UNCOMMON, RARE, LEGENDARY);

/// How the player came by an item, a ship or a chest.
ENUM(E_ITEM_SOURCE, PURCHASE_CURRENCY, CHEST = 2, CHEST_IAP, MISSION, PIRATE_RANK_LEVEL_UP, PROMO_CODE, SPIN_TO_WIN,
     BATTLE_PASS);

} // namespace skerrow
