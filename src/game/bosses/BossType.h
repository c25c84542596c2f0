#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// The eight camp bosses.
ENUM(E_BOSS_TYPE, BROADSIDE, BULLET_HELL, CRAB, MORTAR, SNAKE, SHARK, DRAGON_FLYING, DRAGON_WATER);

} // namespace skerrow
