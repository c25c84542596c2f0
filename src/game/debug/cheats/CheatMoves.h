#pragma once

#include "engine/base/Math.h"

namespace skerrow::BrinkoCheats {

/// Moves the player's ship to the open water at or nearest a place. False, with nothing done, without one.
bool MovePlayerShip(Vec3 place);

} // namespace skerrow::BrinkoCheats
