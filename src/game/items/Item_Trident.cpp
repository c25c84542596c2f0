#include "game/items/Item_Trident.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Item_Trident, ShipItem);

} // namespace skerrow
