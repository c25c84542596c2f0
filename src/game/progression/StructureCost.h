#pragma once

#include "engine/scene/TypeInfo.h"

namespace skerrow {

/// The price of a structure or of one of its services.
struct StructureCost {
    RECORD(StructureCost);

    int Gold = 0;
    int Goods = 0;

    // PENDING: ToString, with the gold and goods icons
};

} // namespace skerrow
