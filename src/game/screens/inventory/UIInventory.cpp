#include "game/screens/inventory/UIInventory.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIInventory, Component, FIELDS(InventoryType));

} // namespace skerrow
