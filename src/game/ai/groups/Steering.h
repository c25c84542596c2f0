#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class BoatMotor;
class BrinkoEnemy;
class BrinkoUnitFacade;
class EnemyShipGroup;

/// How fast a steered ship would like to sail, within its limits. The steering asks it once a movement update.
class SpeedComponent : public Component {
    REFLECTED(SpeedComponent);

public:
    float PreferredSpeed = 0;
    float MaxAcceleration = 4;
    float MaxDeceleration = 4;
    float MaxSpeed = 1;
    /// Degrees a second.
    float MaxAngularSpeed = 80;
    float MaxAngularAcceleration = 360;

    virtual void SetPreferredSpeed(float speed) { PreferredSpeed = speed; }
    virtual float GetPreferredSpeed(Vec3 /*movementDirection*/) { return PreferredSpeed; }
    virtual void SignalStop() { PreferredSpeed = 0; }
    virtual void CloneFrom(const SpeedComponent& other);

protected:
    void OnCreate() override;
};

/// An AI ship's speed: still unless it is aggroed and the run goes on, speeding up and slowing down at its limits.
class ShipSpeedComponent : public SpeedComponent {
    REFLECTED(ShipSpeedComponent);

public:
    void SetPreferredSpeed(float speed) override;
    float GetPreferredSpeed(Vec3 movementDirection) override;
    void SignalStop() override { SpeedComponent::SignalStop(); }
    void CloneFrom(const SpeedComponent& other) override { SpeedComponent::CloneFrom(other); }

protected:
    void OnCreate() override;

    float Accelerate();
    float Decelerate();

private:
    /// Whether the ship may gather way at all.
    bool MayMove() const;

    Ref<SceneObject> _transform;
};

/// Turns a facade's move order into boat-motor input once a frame: the rudder towards the destination, by the same rule
/// as a movement behaviour's helm, and the speed from the speed component. It lays no paths: the movement behaviours
/// keep to open water by themselves. It drives only a roused ship that has had an order; an order carried out leaves
/// the ship sailing on as it points.
class ShipSteering : public Component {
    REFLECTED(ShipSteering);

public:
    /// Nearer than this, the destination is reached.
    float ArrivalDistance = 0.3f;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// The turn input for the destination, held to the speed component's angular speed.
    float RudderFor(Vec3 destination, const BoatMotor& motor, const ShipSpeedComponent& speed) const;

    Ref<BrinkoUnitFacade> Facade;
};

} // namespace skerrow
