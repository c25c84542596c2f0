#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

namespace BattlePass {

ENUM(RewardState, Locked, Unlocked, Claimed);

} // namespace BattlePass

} // namespace skerrow
