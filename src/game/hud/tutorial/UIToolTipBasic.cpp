#include "game/hud/tutorial/UIToolTipBasic.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIToolTipBasic, Component);

} // namespace skerrow
