/*
 * Registers Story_DefeatIsland for reflection under Story_KillEnemyInChunk, with its
 * SpawnEnemiesEvent field.
 */
#include "engine/scene/Reflect.h"
#include "game/missions/story/Story_DefeatIsland.h"

namespace skerrow {

REFLECT(Story_DefeatIsland, Story_KillEnemyInChunk, FIELDS(SpawnEnemiesEvent));

} // namespace skerrow
