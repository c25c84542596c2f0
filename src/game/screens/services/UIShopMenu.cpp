#include "game/screens/services/UIShopMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIShopMenu, Component);

} // namespace skerrow
