#include "game/missions/zones/MissionKillZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Guards.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(MissionKillZone, Component, FIELDS(Entity));
REFLECT(MissionKillZone_Advanced, Component, FIELDS(FinalTarget, SightingText));

std::string MissionKillZone::EnemyName() const {
    return Entity ? Entity->EntityName : "Enemy";
}

void MissionKillZone_Advanced::OnCreate() {
    Entities = Self().GetAllInChildren<BrinkoEnemy_Guard>(Inactive::Include);
}

bool MissionKillZone_Advanced::AllEntitiesValid() const {
    return !Entities.empty() && std::ranges::all_of(Entities, [](const Ref<BrinkoEnemy_Guard>& guard) {
        return guard && guard->Health() > 0;
    });
}

void MissionKillZone_Advanced::OnTriggerEnter(Collider& other) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (IsPlayerInRange || !ship || other.Self().GetInParents<Ship>() != ship.Get())
        return;
    IsPlayerInRange = true;
    for (const Ref<BrinkoEnemy_Guard>& guard : Entities)
        if (guard && guard->Health() > 0) {
            guard->Activate();
            guard->SetGuardState(false);
            guard->SetTargetable(true);
        }
}

void MissionKillZone_Advanced::Destroy() {
    for (const Ref<BrinkoEnemy_Guard>& guard : Entities)
        if (guard && guard->Health() > 0)
            guard->Hit(guard->Health(), false, false, false);
    skerrow::Destroy(Self());
}

} // namespace skerrow
