#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// The kinds of breakable prop. ALL stands for any of them in a quest.
ENUM(E_DYNAMIC_ENT_TYPE, ALL, DOCK, BOAT, BUOY);

} // namespace skerrow
