#include "game/screens/shop/UITradeGoodsMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UITradeGoodsMenu, Component);

} // namespace skerrow
