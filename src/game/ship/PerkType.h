#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// What a perk multiplies.
ENUM(E_PERK_TYPE, NONE = -1, XP, GOODS, GOLD);

} // namespace skerrow
