#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// An item's card on the anvil and the dabloon upgrade screen.
// PENDING: the card, which shows again whenever Inventory::OnItemQtyUpdated or OnItemNewUpdated names its item.
class BrinkoCraftingCard : public Component {
    REFLECTED(BrinkoCraftingCard);
};

} // namespace skerrow
