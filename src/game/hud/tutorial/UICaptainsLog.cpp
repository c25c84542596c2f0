#include "game/hud/tutorial/UICaptainsLog.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UICaptainsLog, Component);

} // namespace skerrow
