#include "game/hud/UIMenuTab.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIMenuTab, Component);

} // namespace skerrow
