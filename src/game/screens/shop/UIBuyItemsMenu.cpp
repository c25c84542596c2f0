#include "game/screens/shop/UIBuyItemsMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIBuyItemsMenu, Component);

} // namespace skerrow
