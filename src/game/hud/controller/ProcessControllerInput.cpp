#include "game/hud/controller/ProcessControllerInput.h"

#include "engine/scene/Reflect.h"
#include "game/hud/cards/UIBrinkoDragDrop.h"

namespace skerrow {

REFLECT(ProcessControllerInput, Component);

} // namespace skerrow
