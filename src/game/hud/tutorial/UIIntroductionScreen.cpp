#include "game/hud/tutorial/UIIntroductionScreen.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIIntroductionScreen, Component);

} // namespace skerrow
