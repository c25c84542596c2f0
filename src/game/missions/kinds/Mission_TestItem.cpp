#include "game/missions/kinds/Mission_TestItem.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Mission_TestItem, Mission);

} // namespace skerrow
