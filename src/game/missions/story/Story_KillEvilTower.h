#pragma once

#include "game/missions/story/Story_KillEnemyInChunk.h"

namespace skerrow {

/// The chapter of the evil tower, whose thanks the evil-tower menu shows once the tower has fallen.
// PENDING: the tower's fight and its menu's opening.
class Story_KillEvilTower : public Story_KillEnemyInChunk {
    REFLECTED(Story_KillEvilTower);

public:
    E_ISLAND_MODIFIER Modifier() const override { return E_ISLAND_MODIFIER::EVIL_TOWER; }
};

} // namespace skerrow
