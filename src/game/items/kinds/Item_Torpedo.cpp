#include "game/items/kinds/Item_Torpedo.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Item_Torpedo, ShipItem);

// PENDING: the launch.
void Item_Torpedo::FireToTarget(IDamageable*) {}

} // namespace skerrow
