#include "game/ship/Ship.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Ship, Component);

} // namespace skerrow
