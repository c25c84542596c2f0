#include "game/ai/bounty/BountyManager.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BountyManager, Component);

} // namespace skerrow
