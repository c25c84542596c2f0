#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/bosses/BossType.h"

#include <vector>

namespace skerrow {

class ShipItem;

/// What a boss leaves behind.
class BossItemReward {
public:
    static std::vector<Ref<ShipItem>> GetAllBossItems() {
        return {}; // PENDING: the bosses' rewards
    }
    /// Throws the boss's chest from where it fell towards the island.
    static void SpawnReward(E_BOSS_TYPE /*bossType*/, Vec3 /*spawnPosition*/, Vec3 /*targetPosition*/) {
        // PENDING: the bosses' chests
    }
};

} // namespace skerrow
