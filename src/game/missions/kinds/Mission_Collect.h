#pragma once

#include "engine/base/Enum.h"
#include "game/missions/Mission.h"

namespace skerrow {

/// What a collect mission counts; the last three are creatures that live around mission huts.
ENUM(E_MISSION_COLLECT_TYPE, GOLD, GOODS, SCRAP, CHEST, CRAB, SNAIL, TOAD);

/// Asks the player to gather so much of one kind of pickup.
class Mission_Collect : public Mission {
    REFLECTED(Mission_Collect);

public:
    E_MISSION_COLLECT_TYPE CollectType = E_MISSION_COLLECT_TYPE::GOLD;

    // PENDING: the mission itself
};

} // namespace skerrow
