#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// What the inventory is opened for.
// PENDING: the other members.
ENUM(E_INVENTORY_TYPE, BUY);

} // namespace skerrow
