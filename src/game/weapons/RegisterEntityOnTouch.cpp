#include "game/weapons/RegisterEntityOnTouch.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(RegisterEntityOnTouch, Component);

} // namespace skerrow
