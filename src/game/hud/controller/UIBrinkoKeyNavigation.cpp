#include "game/hud/controller/UIBrinkoKeyNavigation.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIBrinkoKeyNavigation, Navigable);

} // namespace skerrow
