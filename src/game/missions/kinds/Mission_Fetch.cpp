#include "game/missions/kinds/Mission_Fetch.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Mission_Fetch, Mission);

} // namespace skerrow
