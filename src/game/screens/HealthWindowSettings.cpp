#include "game/screens/HealthWindowSettings.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(HealthWindowSettings, Asset);

} // namespace skerrow
