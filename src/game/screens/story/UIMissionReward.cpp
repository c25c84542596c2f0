#include "game/screens/story/UIMissionReward.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIMissionReward, Component);

} // namespace skerrow
