#include "game/missions/zones/MissionKillZone.h"

#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Guards.h"

namespace skerrow {

REFLECT(MissionKillZone, Component, FIELDS(Entity));

std::string MissionKillZone::EnemyName() const {
    return Entity ? Entity->EntityName : "Enemy";
}

} // namespace skerrow
