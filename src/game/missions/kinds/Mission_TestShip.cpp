#include "game/missions/kinds/Mission_TestShip.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Mission_TestShip, Mission);
REFLECT(Mission_TestOwnedShip, Mission_TestShip);
REFLECT(Mission_TestUnownedShip, Mission_TestShip);

} // namespace skerrow
