/*
 * Registers this component with the reflection system, listing no fields or operations.
 */
#include "game/menus/UIGameOverScreen.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIGameOverScreen, Component);

} // namespace skerrow
