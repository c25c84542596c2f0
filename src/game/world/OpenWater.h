#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace skerrow {

/// Whether the place lies within the shore of an island, where no hull belongs.
bool IsInLand(Vec3 place);

/// Whether the place lies on water with no shore or rock within `clearance` of it.
bool IsOpenWater(Vec3 place, float clearance);

/// The places of a ring round `centre` that lie on open water with `clearance` about them, or the whole ring where
/// land covers all of it, for a newcomer that must still come.
std::vector<Vec3> OpenPlacesOnRing(Vec3 centre, int places, float radius, float clearance);

/// The place itself when it lies on open water, else the open water nearest to it, at sea level.
Vec3 NearestOpenWater(Vec3 place);

} // namespace skerrow
