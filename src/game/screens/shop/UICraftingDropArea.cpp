#include "game/screens/shop/UICraftingDropArea.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UICraftingDropArea, Component);

} // namespace skerrow
