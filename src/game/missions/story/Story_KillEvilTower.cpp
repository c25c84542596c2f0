#include "game/missions/story/Story_KillEvilTower.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Story_KillEvilTower, Story_KillEnemyInChunk);

} // namespace skerrow
