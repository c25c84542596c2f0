#include "game/screens/story/UIPiratesCoveMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIPiratesCoveMenu, Component);

} // namespace skerrow
