/*
 * Makes the component known to reflection; it lists no fields.
 */
#include "game/menus/UIGameStats.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIGameStats, Component);

} // namespace skerrow
