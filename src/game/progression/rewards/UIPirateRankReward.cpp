#include "game/progression/rewards/UIPirateRankReward.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIPirateRankReward, Component);

} // namespace skerrow
