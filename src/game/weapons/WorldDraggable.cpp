#include "game/weapons/WorldDraggable.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(WorldDraggable, Component);

} // namespace skerrow
