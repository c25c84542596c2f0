#include "game/world/map/UIMapManager.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIMapManager, Component);

} // namespace skerrow
