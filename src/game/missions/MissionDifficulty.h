/*
 * Names the mission difficulties in rising order, which sorting and closeness rely on.
 */
#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

ENUM(E_MISSION_DIFFICULTY, EASY, MEDIUM, HARD, EPIC);

} // namespace skerrow
