#include "game/world/map/BrinkoMapManager.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoMapManager, Component);

} // namespace skerrow
