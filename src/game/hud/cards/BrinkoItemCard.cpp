#include "game/hud/cards/BrinkoItemCard.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoItemCard, Component);

} // namespace skerrow
