#include "game/screens/UIUnlockLocaleButton.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIUnlockLocaleButton, Component);

} // namespace skerrow
