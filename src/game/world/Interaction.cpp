#include "game/world/Interaction.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Interaction, Component);

} // namespace skerrow
