#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// The page that shows one ship, its slots and its price.
// PENDING: the page, which shows the price again on Inventory::OnCurrencyUpdated.
class UIShipInspection : public Component {
    REFLECTED(UIShipInspection);
};

} // namespace skerrow
