#include "game/items/kinds/Item_BasicProjectile.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Item_BasicProjectile, ShipItem);

} // namespace skerrow
