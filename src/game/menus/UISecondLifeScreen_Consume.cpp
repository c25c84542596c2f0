/*
 * Tells reflection about the component and its base, with nothing else listed.
 */
#include "game/menus/UISecondLifeScreen_Consume.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UISecondLifeScreen_Consume, Component);

} // namespace skerrow
