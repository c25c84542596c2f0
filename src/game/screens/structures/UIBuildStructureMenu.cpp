#include "game/screens/structures/UIBuildStructureMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIBuildStructureMenu, Component);

} // namespace skerrow
