#pragma once

#include "engine/scene/Component.h"
#include "game/core/Ranges.h"

namespace skerrow {

/// The rings on the water that show a weapon's reach.
// PENDING: the rings.
class ItemRangeIndicator : public Component {
    REFLECTED(ItemRangeIndicator);

public:
    void SetRange(FloatRange) {}
};

} // namespace skerrow
