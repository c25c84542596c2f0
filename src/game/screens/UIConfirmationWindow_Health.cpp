#include "game/screens/UIConfirmationWindow_Health.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIConfirmationWindow_Health_Game, Component);

} // namespace skerrow
