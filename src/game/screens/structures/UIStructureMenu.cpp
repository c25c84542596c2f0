#include "game/screens/structures/UIStructureMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIStructureMenu, Component);

} // namespace skerrow
