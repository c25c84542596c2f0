#include "game/items/kinds/ShieldItem.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(ShieldItem, ShipItem);

} // namespace skerrow
