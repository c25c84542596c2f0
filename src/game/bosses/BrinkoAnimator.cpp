#include "game/bosses/BrinkoAnimator.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(BrinkoAnimator, Component);

} // namespace skerrow
