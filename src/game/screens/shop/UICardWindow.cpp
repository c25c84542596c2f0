/*
 * Registers UICardWindow with the reflection system as a component without fields.
 */
#include "game/screens/shop/UICardWindow.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UICardWindow, Component);

} // namespace skerrow
