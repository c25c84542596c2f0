#include "game/screens/story/UIDabloonUpgradeMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIDabloonUpgradeMenu, Component);

} // namespace skerrow
