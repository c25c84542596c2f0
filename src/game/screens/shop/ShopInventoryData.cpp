#include "game/screens/shop/ShopInventoryData.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(ShopInventoryData, Asset);

} // namespace skerrow
