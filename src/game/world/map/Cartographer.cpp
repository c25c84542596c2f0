#include "game/world/map/Cartographer.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Cartographer, Component);

} // namespace skerrow
