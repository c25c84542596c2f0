#pragma once

#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/items/ItemEnums.h"

#include <vector>

// What grows with the level of the loaded profile. Without a profile, the level counts as 1.
namespace skerrow::BrinkoStatics {

int ScaleBossDamage(int damage);
IntRange ScaleBossDamage(IntRange damage);

// Each list has its lowest rarity first.
std::vector<E_ITEM_RARITY> CalculateKeyRarities();
/// Of the harbour shops' standard stock.
std::vector<E_ITEM_RARITY> CalculateStandardRarities();
/// Of their special stock, and of the items that a pirate rank gives.
std::vector<E_ITEM_RARITY> CalculateSpecialRarities();

/// The level at which the chest-reward curves are read.
int CalculateChestLevelFromPlayerLevel();
/// The chest that a unit drops.
E_COLLECTABLE_ITEM CalculateChestRarityFromPlayerLevel();
/// Of a gold-boat convoy.
E_ITEM_RARITY CalculateRarityFromPlayerLevel();

} // namespace skerrow::BrinkoStatics
