#include "game/world/map/UICartographerMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UICartographerMenu, Component);

} // namespace skerrow
