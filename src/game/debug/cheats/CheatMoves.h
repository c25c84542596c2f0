#pragma once

#include "engine/base/Math.h"

namespace skerrow::BrinkoCheats {

/// The place itself when it lies on open water, else the open water nearest to it, at sea level.
Vec3 NearestOpenWater(Vec3 place);

/// Moves the player's ship to the open water at or nearest a place. False, with nothing done, without one.
bool MovePlayerShip(Vec3 place);

} // namespace skerrow::BrinkoCheats
