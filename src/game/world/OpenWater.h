#pragma once

#include "engine/base/Math.h"

namespace skerrow {

/// Whether the place lies within the shore of an island, where no hull belongs.
bool IsInLand(Vec3 place);

/// The place itself when it lies on open water, else the open water nearest to it, at sea level.
Vec3 NearestOpenWater(Vec3 place);

} // namespace skerrow
