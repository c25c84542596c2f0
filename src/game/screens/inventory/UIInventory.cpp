#include "game/screens/inventory/UIInventory.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIInventory, Component);

} // namespace skerrow
