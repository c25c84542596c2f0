#include "game/hud/radar/RadarController.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(RadarController, Component, FIELDS(MarkEnemiesWithTargetLock));

} // namespace skerrow
