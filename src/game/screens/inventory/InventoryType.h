#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// What the inventory is opened for.
ENUM(E_INVENTORY_TYPE, PREVIEW, BUY, MISSION, SELL);

} // namespace skerrow
