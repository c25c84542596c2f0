#include "game/progression/rewards/UILevelUpScreen.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UILevelUpScreen, Component);

} // namespace skerrow
