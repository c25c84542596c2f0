#pragma once

#include "engine/scene/Event.h"

namespace skerrow {

// PENDING: the shop.
class UIBuyPerksMenu {
public:
    static inline Event<> OnPerkPurchased;
};

} // namespace skerrow
