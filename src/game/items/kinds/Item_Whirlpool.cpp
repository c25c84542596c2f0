#include "game/items/kinds/Item_Whirlpool.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Item_Whirlpool, ShipItem);

// PENDING: the whirlpool.
void Item_Whirlpool::SetupWhirlpool(Vec3) {}

} // namespace skerrow
