#include "game/progression/rewards/UIOpenChest_Game.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIOpenChest_Game, Component);

} // namespace skerrow
