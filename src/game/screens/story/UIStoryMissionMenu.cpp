#include "game/screens/story/UIStoryMissionMenu.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIStoryMissionMenu, Component);

} // namespace skerrow
