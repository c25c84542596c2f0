#pragma once

#include "engine/assets/Asset.h"

namespace skerrow {

/// One repair offer.
// PENDING: its amounts and prices.
class HealthWindowSettings : public Asset {
    REFLECTED(HealthWindowSettings);
};

} // namespace skerrow
