/*
 * Sets the cooldown to its resting value once the base class has begun, and reports the equipped
 * cargo's ID to missions.
 */
#include "game/items/Item_Fetch.h"

#include "engine/scene/Reflect.h"
#include "game/missions/MissionManager.h"

namespace skerrow {

REFLECT(Item_Fetch, ShipItem);

void Item_Fetch::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    CooldownTimer = Waiting;
}

void Item_Fetch::OnItemEquipped() {
    if (MissionManager::Instance)
        MissionManager::Instance->OnFetchItemEquipped.Raise(ID);
}

} // namespace skerrow
