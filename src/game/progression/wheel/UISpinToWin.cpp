#include "game/progression/wheel/UISpinToWin.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UISpinToWin, Component);

} // namespace skerrow
