/*
 * Registers MainMenuController for reflection as a Component, with no fields listed.
 */
#include "game/menus/MainMenuController.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(MainMenuController, Component);

} // namespace skerrow
