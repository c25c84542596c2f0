#include "game/progression/rewards/UIKrakenKilledScreen.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIKrakenKilledScreen, Component);

} // namespace skerrow
