#include "game/screens/story/UIMissionMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIMissionMenu, Component);

} // namespace skerrow
