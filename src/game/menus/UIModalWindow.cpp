/*
 * Registers the component for reflection; its event is not among the listed members.
 */
#include "game/menus/UIModalWindow.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIModalWindow, Component);

} // namespace skerrow
