#pragma once

#include "game/bosses/BrinkoBoss.h"

namespace skerrow {

/// The sea snake of the dwarves' waters, which coils while its lightning spirals out.
// PENDING: its battle routine, parts and animator.
class BrinkoBoss_Snake : public BrinkoBoss {
    REFLECTED(BrinkoBoss_Snake);
};

} // namespace skerrow
