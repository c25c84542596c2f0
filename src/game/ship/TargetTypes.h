#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// DEFAULT stands for any size.
ENUM(E_ENTITY_SIZE, DEFAULT = -1, SMALL, MEDIUM, LARGE, EXTRA_LARGE);

ENUM(E_TARGETABLE_TYPE, EVERYTHING, SHIP, TOWER, AIRCRAFT);

} // namespace skerrow
