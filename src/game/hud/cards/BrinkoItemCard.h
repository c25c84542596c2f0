#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// An item's card in the inventory, the shop and the mission and sell screens.
// PENDING: the card, which shows again whenever Inventory::OnItemQtyUpdated or OnItemNewUpdated names its item.
class BrinkoItemCard : public Component {
    REFLECTED(BrinkoItemCard);
};

} // namespace skerrow
