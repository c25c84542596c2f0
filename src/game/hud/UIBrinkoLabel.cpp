#include "game/hud/UIBrinkoLabel.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIBrinkoLabel, Component);

} // namespace skerrow
