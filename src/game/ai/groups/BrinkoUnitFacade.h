#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace skerrow {

class BrinkoEnemy;
class EnemyShipGroup;
class ShipSpeedComponent;
class ShipSteering;

/// The game's face of an AI ship towards its steering and its group: move orders, stop and resume, and whether it
/// has arrived.
class BrinkoUnitFacade : public Component {
    REFLECTED(BrinkoUnitFacade);

public:
    /// The unit object's steering, speed and ship.
    Ref<ShipSteering> _unit;
    Ref<BrinkoEnemy> _ship;
    Ref<ShipSpeedComponent> _speedComp;
    /// The top speed kept while the ship is stopped.
    float ReservedSpeed = 0;
    /// The group it sails in, if any.
    std::shared_ptr<EnemyShipGroup> transientGroup;

    bool isAlive = false;

    virtual void Initialize(SceneObject& unitObject);

    BrinkoEnemy* GetShipComponent() const { return _ship.Get(); }
    ShipSteering* GetUnit() const { return _unit.Get(); }
    ShipSteering* GetSteeringComponent() const { return _unit.Get(); }

    float GetSpeed() const;
    void SetSpeed(float speed);
    float GetAngularSpeed() const;
    void SetAngularSpeed(float speed);
    void SetAngularAcceleration(float value);

    /// Holds the ship, keeping its top speed to come back to.
    void StopShip();
    void ResumeShip();
    /// Rouses every ship of its group.
    void Aggro();

    // Movement orders.
    void MoveTo(Vec3 destination, bool append = false);
    /// A movement behaviour's order of the frame: where to steer for, and at most how fast.
    void Order(Vec3 destination, float speed);
    /// Whether it has had an order to carry out since it was made.
    bool HasOrders() const { return Ordered; }
    void Stop() { Stopped = true; }
    void Resume() { Stopped = false; }
    void EnableMovementOrders() { OrdersEnabled = true; }
    void DisableMovementOrders() { OrdersEnabled = false; }
    bool AcceptsOrders() const { return OrdersEnabled; }
    bool IsStopped() const { return Stopped; }
    const std::optional<Vec3>& Destination() const { return Goal; }
    bool HasArrivedAtDestination() const { return Arrived; }
    /// The steering tells it so.
    void SetArrived() {
        Arrived = true;
        Goal.reset();
    }

protected:
    void OnCreate() override { Initialize(Self()); }

private:
    std::optional<Vec3> Goal;
    bool Arrived = true;
    bool Ordered = false;
    bool Stopped = false;
    bool OrdersEnabled = true;
};

/// The facades of the list's elements, leaving out those that have none.
std::vector<Ref<BrinkoUnitFacade>> ToBrinkoUnitFacades(const std::vector<Ref<SceneObject>>& units);

} // namespace skerrow
