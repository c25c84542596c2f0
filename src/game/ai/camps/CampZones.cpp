/*
 * Wakes a camp's units together when the player's hull enters its trigger. An ordinary camp wakes
 * them at once and destroys itself; one that can re-aggro first watches the distance in
 * CheckDistance, and recalls its units when the hull leaves. The derived zones differ in where
 * Units comes from.
 */
#include "game/ai/camps/CampZones.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/kinds/Carrier.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(CampZone, Component, FIELDS(CanReaggro, AggroDistance, OnCampAggrod, OnCampUnaggrod),
        OPERATIONS(AggroCamp, UnAggroCamp));

void CampZone::OnCreate() {
    Self().Require<Collider>().IsTrigger = true;
}

void CampZone::OnTriggerEnter(Collider& other) {
    if (CampIsAggro || !IsPlayersHull(other))
        return;
    // In a camp that can re-aggro, the first entry only starts the watch. Another entry while the
    // handle is still held wakes the camp without measuring.
    if (!CanReaggro || CheckDistanceCoroutine)
        AggroCamp();
    else
        CheckDistanceCoroutine = StartRoutine(CheckDistance());
}

void CampZone::OnTriggerExit(Collider& other) {
    if (CampIsAggro && CanReaggro && IsPlayersHull(other))
        UnAggroCamp();
}

Routine CampZone::CheckDistance() {
    const std::vector<Ref<BrinkoAIEntity>> units = Units();
    // Taken once, when the watch starts; a first unit that moves later does not shift it. Without
    // a first unit the camp's own position serves.
    const Vec3 heart = (!units.empty() && units.front() ? units.front()->Self() : Self()).Position();
    // Leaving the trigger does not end this watch while the camp is asleep.
    while (GameManager::GetPlayer() && !CampIsAggro) {
        if (Distance(GameManager::GetPlayerPosition(), heart) <= AggroDistance)
            AggroCamp();
        co_await NextFrame();
    }
}

void CampZone::AggroCamp() {
    for (BrinkoAIEntity* unit : Units()) {
        if (!unit)
            continue;
        const bool isAsleep = !unit->IsAggro();
        // One that is awake already must not go down with a spent camp.
        if (isAsleep || !CanReaggro)
            unit->Self().SetParent(nullptr);
        if (isAsleep)
            Guarded(unit, [&] { unit->Activate(); });
    }
    OnCampAggrod.Raise();
    CampIsAggro = true;
    // Only a camp that can re-aggro outlives its waking. Any other takes its remaining children
    // with it, hence the detaching above.
    if (CanReaggro)
        Self().SetParent(nullptr);
    else
        Destroy(Self());
}

void CampZone::UnAggroCamp() {
    for (BrinkoAIEntity* unit : Units())
        if (unit)
            unit->Recall();
    OnCampUnaggrod.Raise();
    CampIsAggro = false;
    // A watch that has just woken the camp may still be waiting for its next frame. With
    // CampIsAggro false again it would carry on, so it is stopped.
    StopAllRoutines();
}

REFLECT(AIEntityCampZone, CampZone, FIELDS(Entities));

AIEntityCampZone& AIEntityCampZone::CreateCampZone(float radius) {
    SceneObject& camp = SceneObject::Create("Entity Camp");
    // The collider goes on first, because OnCreate requires one to turn into a trigger.
    camp.Add<SphereCollider>().Radius = radius;
    return camp.Add<AIEntityCampZone>();
}

void AIEntityCampZone::OnCreate() {
    CampZone::OnCreate();
    Self().SetLayer(LAYER_ENTITY_CAMP);
}

void AIEntityCampZone::UpdateEntities() {
    // Call this before the camp wakes: AggroCamp detaches the units it rouses, and they would no
    // longer be found here.
    Entities = Self().GetAllInChildren<BrinkoAIEntity>(Inactive::Include);
    std::erase_if(Entities, [](BrinkoAIEntity* unit) { return As<BrinkoEnemy_Aircraft>(unit); });
}

REFLECT(EnemyCampZone, CampZone, FIELDS(Enemies));

std::vector<Ref<BrinkoAIEntity>> EnemyCampZone::Units() const {
    // Copies each enemy into a Ref of the base type. Empty entries stay in, and the callers skip
    // them.
    return {Enemies.begin(), Enemies.end()};
}

} // namespace skerrow
