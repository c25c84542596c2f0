#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace skerrow {

/// Land that a route keeps clear of, seen from above as a disc.
struct LandDisc {
    Vec3 Centre{0};
    float Radius = 0;
};

/// The land of each harbour on the sea, its shore and jetty taken whole, grown by the clearance.
std::vector<LandDisc> HarbourLand(float clearance);

/// A route's points, in order, bent round the land on its way, as a convoy's pilot would lay it: a point that lies on
/// land is left out, an end that does is moved off it on the far side from the route, and each stretch that crosses a
/// disc goes round it, on the side that the stretch already passes, by points on a ring just outside it. Points keep
/// their height.
std::vector<Vec3> BendRound(std::span<const Vec3> route, std::span<const LandDisc> land);

} // namespace skerrow
