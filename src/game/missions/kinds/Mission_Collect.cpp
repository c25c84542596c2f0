#include "game/missions/kinds/Mission_Collect.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Mission_Collect, Mission, FIELDS(CollectType));

} // namespace skerrow
