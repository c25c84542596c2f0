#include "game/missions/MissionManager.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(MissionManager, Component);

} // namespace skerrow
