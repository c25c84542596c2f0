#include "game/items/ItemRangeIndicator.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(ItemRangeIndicator, Component);

} // namespace skerrow
