#include "game/hud/InGameHUD.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(InGameHUD, Component);

} // namespace skerrow
