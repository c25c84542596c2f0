#pragma once

#include "game/missions/GameEvent.h"
#include "game/missions/story/Story_KillEnemyInChunk.h"

namespace skerrow {

/// The first chapter: the pirates' cove, then the dabloon island with its gold boat and its enemies.
// PENDING: the cove, the island, both goals and the dabloon.
class Story_DefeatIsland : public Story_KillEnemyInChunk {
    REFLECTED(Story_DefeatIsland);

public:
    Ref<GameEvent> SpawnEnemiesEvent;

    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::DABLOON_ISLAND; }
};

} // namespace skerrow
