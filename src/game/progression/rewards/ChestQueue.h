#pragma once

#include "game/items/ItemEnums.h"

namespace skerrow {

/// Queues the HUD's chest screen, pausing the music, with a chest of that rarity whose cards are drawn for the
/// player's level when it opens. Without a HUD nothing is queued. Only an opening that stands for a game chest stored
/// beforehand takes one from the inventory.
void QueueGameChest(E_ITEM_RARITY rarity, bool standsForStoredChest);

} // namespace skerrow
