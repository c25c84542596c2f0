#pragma once

#include "engine/scene/Ref.h"

#include <vector>

namespace skerrow {

class ShipItem;

/// What chests hold.
namespace BrinkoRewards {

/// The cards of a game chest.
// PENDING: drawing the cards.
std::vector<Ref<ShipItem>> PopulateChest(int level);
/// The first chest's cards: a repair, a lamp and gold.
std::vector<Ref<ShipItem>> PopulateChestWithTutorialItems();
void ShuffleRewards(std::vector<Ref<ShipItem>>& rewards);

} // namespace BrinkoRewards
} // namespace skerrow
