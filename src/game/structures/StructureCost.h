#pragma once

#include "engine/scene/TypeInfo.h"

#include <string>

namespace skerrow {

/// The price of a structure or of one of its services.
struct StructureCost {
    RECORD(StructureCost);

    int Gold = 0;
    int Goods = 0;

    StructureCost() = default;
    StructureCost(int gold, int goods) : Gold(gold), Goods(goods) {}

    /// The gold icon and amount, a blank, and the goods icon and amount.
    std::string ToString() const;
};

} // namespace skerrow
