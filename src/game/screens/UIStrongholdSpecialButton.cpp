#include "game/screens/UIStrongholdSpecialButton.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIStrongholdSpecialButton, Component);

} // namespace skerrow
