#pragma once

#include "engine/scene/Component.h"
#include "game/profile/Currency.h"

namespace skerrow {

/// A buy button, which tells the player what more they need.
// PENDING: the button, which checks the purse again on Inventory::OnCurrencyUpdated.
class UITransactionButton : public Component {
    REFLECTED(UITransactionButton);

public:
    void UpdateButton(const Currency& /*cost*/) {}
};

} // namespace skerrow
