#pragma once

#include "engine/scene/Ref.h"

#include <vector>

namespace skerrow {

class ShipItem;

/// What a boss leaves behind.
class BossItemReward {
public:
    static std::vector<Ref<ShipItem>> GetAllBossItems() {
        return {}; // PENDING: the bosses' rewards
    }
};

} // namespace skerrow
