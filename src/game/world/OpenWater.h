#pragma once

#include "engine/base/Math.h"

namespace skerrow {

/// Whether the place lies within the shore of an island, where no hull belongs.
bool IsInLand(Vec3 place);

/// Whether the place lies on water with no shore or rock within `clearance` of it.
bool IsOpenWater(Vec3 place, float clearance);

/// The place itself when it lies on open water, else the open water nearest to it, at sea level.
Vec3 NearestOpenWater(Vec3 place);

} // namespace skerrow
