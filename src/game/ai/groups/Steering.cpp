/*
 * Turns a facade's goal into rudder and speed for the BoatMotor once per update.
 * ShipSpeedComponent supplies the speed: it ramps up while the run is on, ramps down after its
 * end, and gives 0 in other states or when the ship may not move. Each call to GetPreferredSpeed
 * in those two states advances the ramp by a frame's time, so a second call in one frame would
 * double the acceleration.
 */
#include "game/ai/groups/Steering.h"

#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/ai/groups/BrinkoUnitFacade.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/BoatMotor.h"

namespace skerrow {

REFLECT(SpeedComponent, Component,
        FIELDS(MaxAcceleration, MaxDeceleration, MaxSpeed, MaxAngularSpeed, MaxAngularAcceleration));
REFLECT(ShipSpeedComponent, SpeedComponent);
REFLECT(ShipSteering, Component, FIELDS(ArrivalDistance));

void SpeedComponent::OnCreate() {
    if (Self().GetAll<SpeedComponent>().size() > 1)
        Log::Error("{} has more than one speed component", Self().Name);
}

void SpeedComponent::CloneFrom(const SpeedComponent& other) {
    PreferredSpeed = other.PreferredSpeed;
    MaxAcceleration = other.MaxAcceleration;
    MaxDeceleration = other.MaxDeceleration;
    MaxSpeed = other.MaxSpeed;
    MaxAngularSpeed = other.MaxAngularSpeed;
    MaxAngularAcceleration = other.MaxAngularAcceleration;
}

void ShipSpeedComponent::OnCreate() {
    SpeedComponent::OnCreate();
    _transform = &Self();
    PreferredSpeed = 0;
}

bool ShipSpeedComponent::MayMove() const {
    const BrinkoUnitFacade* facade = Self().Get<BrinkoUnitFacade>();
    const BrinkoEnemy* ship = facade ? facade->GetShipComponent() : nullptr;
    const Body* body = Self().Get<Body>();
    // A ship without a Body may still move, but one without a facade or a BrinkoEnemy may not.
    return ship && ship->IsAggro() && !GameManager::GameIsPaused() && !(body && body->IsKinematic);
}

float ShipSpeedComponent::GetPreferredSpeed(Vec3 /*movementDirection*/) {
    // Returns 0 without clearing PreferredSpeed, so the ramp later goes on from where it was.
    if (!MayMove())
        return 0;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return 0;
    switch (game->CurrentGameState) {
    case GameManager::GameState::RUNNING: return Accelerate();
    case GameManager::GameState::POSTEND: return Decelerate();
    default: return 0;
    }
}

void ShipSpeedComponent::SetPreferredSpeed(float speed) {
    PreferredSpeed = MayMove() && !GameManager::HasGameEnded() ? speed : 0;
}

float ShipSpeedComponent::Accelerate() {
    // At 4 units of acceleration and a frame of 0.02 seconds this adds 0.08. The clamp also means
    // that a lowered MaxSpeed takes effect at once, without a ramp down.
    PreferredSpeed = Clamp(PreferredSpeed + MaxAcceleration * Time::Delta(), 0, MaxSpeed);
    return PreferredSpeed;
}

float ShipSpeedComponent::Decelerate() {
    PreferredSpeed = Clamp(PreferredSpeed - MaxDeceleration * Time::Delta(), 0, MaxSpeed);
    return PreferredSpeed;
}

void ShipSteering::OnCreate() {
    Facade = Self().Get<BrinkoUnitFacade>();
}

void ShipSteering::OnUpdate() {
    // Tries again here in case the facade was not there yet when this component was created.
    if (!Facade)
        Facade = Self().Get<BrinkoUnitFacade>();
    if (!Facade || Facade->IsStopped() || !Facade->HasOrders() || GameManager::GameIsPaused())
        return;
    const BrinkoEnemy* ship = Facade->GetShipComponent();
    BoatMotor* motor = Self().Get<BoatMotor>();
    ShipSpeedComponent* speed = Facade->_speedComp.Get();
    if (!ship || !ship->IsAggro() || !motor || !speed)
        return;
    // The reference is to the facade's own optional, which SetArrived empties, so the goal must
    // not be read after that call.
    if (const std::optional<Vec3>& goal = Facade->Destination()) {
        if (DistanceTo(Self(), *goal) < ArrivalDistance)
            Facade->SetArrived();
        else
            motor->Turn(RudderFor(*goal, *motor, *speed));
    }
    motor->MaxSpeed = speed->GetPreferredSpeed(Self().Forward());
    motor->ProcessMove();
}

float ShipSteering::RudderFor(Vec3 destination, const BoatMotor& motor, const ShipSpeedComponent& speed) const {
    // Positive when the destination lies to the right, negative to the left, and zero when it is
    // dead ahead or dead astern.
    const float rudder = Dot(Self().Right(), DirectionTo(Self(), destination));
    const float rate = motor.TurnSpeed * motor.TurnSpeedModifier;
    // Scales the input so that the motor's rate keeps to the limit: at a rate of 160 and a limit
    // of 80, a rudder of 0.5 becomes 0.25. A rate of zero does not reach the division.
    return rate > speed.MaxAngularSpeed ? rudder * speed.MaxAngularSpeed / rate : rudder;
}

} // namespace skerrow
