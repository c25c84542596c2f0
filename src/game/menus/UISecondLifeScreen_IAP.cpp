/*
 * Registers the component for reflection; SetNumDeaths is not listed as an operation.
 */
#include "game/menus/UISecondLifeScreen_IAP.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UISecondLifeScreen_IAP, Component);

} // namespace skerrow
