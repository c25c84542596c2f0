#include "game/bosses/kinds/BrinkoBoss_Snake.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoBoss_Snake, BrinkoBoss);

} // namespace skerrow
