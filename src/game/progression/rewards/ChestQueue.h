#pragma once

#include "game/items/ItemEnums.h"

namespace skerrow {

/// Queues the HUD's chest screen, pausing the music, for a game chest of that rarity that is already in the hold; the
/// cards are drawn for the player's level when it opens, and the opening takes the chest. Without a HUD nothing is
/// queued.
void QueueStoredGameChest(E_ITEM_RARITY rarity);
/// Gives the loaded profile a game chest and saves, so that a game ending before the chest is opened still finds it
/// in the hold.
void StoreGameChest(E_ITEM_RARITY rarity);
/// Stores the chest, then queues its screen. Without a HUD the chest is only stored.
void StoreAndQueueGameChest(E_ITEM_RARITY rarity);

} // namespace skerrow
