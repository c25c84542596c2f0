#include "game/missions/MissionGiver.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(MissionGiver, Component, FIELDS(Locale));

} // namespace skerrow
