#include "game/items/Item_Fetch.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Item_Fetch, ShipItem);

} // namespace skerrow
