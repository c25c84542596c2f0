/*
 * Registers Screen_Loading for reflection, with ProgressValue its one listed field.
 */
#include "game/menus/Screen_Loading.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Screen_Loading, Component, FIELDS(ProgressValue));

} // namespace skerrow
