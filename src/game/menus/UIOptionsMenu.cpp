/*
 * Registers the component for reflection, with neither of its methods listed as operations.
 */
#include "game/menus/UIOptionsMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIOptionsMenu, Component);

} // namespace skerrow
