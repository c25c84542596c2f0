/*
 * Holds the orders of one AI ship and passes its speed limits on to its ShipSpeedComponent. MoveTo
 * and Order only record a goal; ShipSteering reads it in its own update, drives the motor and
 * reports the arrival back. Pair each StopShip with one ResumeShip, since the stop saves the speed
 * that the resume restores.
 */
#include "game/ai/groups/BrinkoUnitFacade.h"

#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/groups/EnemyShipGroup.h"
#include "game/ai/groups/Steering.h"

namespace skerrow {

REFLECT(BrinkoUnitFacade, Component);

void BrinkoUnitFacade::Initialize(SceneObject& unitObject) {
    _unit = unitObject.Get<ShipSteering>();
    _speedComp = unitObject.Get<ShipSpeedComponent>();
    _ship = unitObject.Get<BrinkoEnemy>();
    isAlive = true;
    // A ship without a goal counts as arrived, so it does not hold back its group's hasArrived.
    Arrived = true;
}

float BrinkoUnitFacade::GetSpeed() const {
    return _speedComp ? _speedComp->MaxSpeed : 0;
}

void BrinkoUnitFacade::SetSpeed(float speed) {
    if (_speedComp)
        _speedComp->MaxSpeed = speed;
}

float BrinkoUnitFacade::GetAngularSpeed() const {
    return _speedComp ? _speedComp->MaxAngularSpeed : 0;
}

void BrinkoUnitFacade::SetAngularSpeed(float speed) {
    if (_speedComp)
        _speedComp->MaxAngularSpeed = speed;
}

void BrinkoUnitFacade::SetAngularAcceleration(float value) {
    if (_speedComp)
        _speedComp->MaxAngularAcceleration = value;
}

void BrinkoUnitFacade::StopShip() {
    // Must be read before the speed is set to 0, or there would be nothing to come back to.
    ReservedSpeed = GetSpeed();
    SetSpeed(0);
    Stop();
    DisableMovementOrders();
}

void BrinkoUnitFacade::ResumeShip() {
    SetSpeed(ReservedSpeed);
    Resume();
    EnableMovementOrders();
}

void BrinkoUnitFacade::Aggro() {
    if (!transientGroup)
        return;
    // This ship is roused along with the others if it is among the members.
    for (const Ref<BrinkoUnitFacade>& member : transientGroup->Members)
        if (member)
            if (IBrinkoAI* unit = member->Self().Get<IBrinkoAI>())
                unit->Aggro();
}

void BrinkoUnitFacade::MoveTo(Vec3 destination, bool /*append*/) {
    if (!OrdersEnabled)
        return;
    Goal = destination;
    Arrived = false;
    Ordered = true;
}

void BrinkoUnitFacade::Order(Vec3 destination, float speed) {
    // Checked here as well as in MoveTo, so that an order to a held ship cannot raise the top
    // speed that StopShip set to 0.
    if (!OrdersEnabled)
        return;
    SetSpeed(speed);
    MoveTo(destination);
}

std::vector<Ref<BrinkoUnitFacade>> ToBrinkoUnitFacades(const std::vector<Ref<SceneObject>>& units) {
    std::vector<Ref<BrinkoUnitFacade>> facades;
    for (const Ref<SceneObject>& unit : units)
        if (unit)
            if (BrinkoUnitFacade* facade = unit->Get<BrinkoUnitFacade>())
                facades.emplace_back(facade);
    return facades;
}

} // namespace skerrow
