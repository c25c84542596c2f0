#include "game/progression/rewards/PirateRankReward.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(PirateRankReward, Asset);

} // namespace skerrow
