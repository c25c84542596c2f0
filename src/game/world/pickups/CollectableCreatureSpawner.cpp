#include "game/world/pickups/CollectableCreatureSpawner.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(CollectableCreatureSpawner, Component);

} // namespace skerrow
