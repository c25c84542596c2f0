#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// A buy button, which tells the player what more they need.
// PENDING: the button, which checks the purse again on Inventory::OnCurrencyUpdated.
class UITransactionButton : public Component {
    REFLECTED(UITransactionButton);
};

} // namespace skerrow
