#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// Where a reward comes from. Only what is found in the WORLD counts towards the run's statistics.
ENUM(E_REWARD_SOURCE_TYPE, AD, CHEST, QUESTS, BATTLE_BASS, WORLD);

} // namespace skerrow
