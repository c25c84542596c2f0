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
    return ship && ship->IsAggro() && !GameManager::GameIsPaused() && !(body && body->IsKinematic);
}

float ShipSpeedComponent::GetPreferredSpeed(Vec3 /*movementDirection*/) {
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

void ShipSteering::OnPhysicsStep() {
    if (!Facade)
        Facade = Self().Get<BrinkoUnitFacade>();
    if (!Facade || Facade->IsStopped() || !Facade->Destination())
        return;
    BoatMotor* motor = Self().Get<BoatMotor>();
    ShipSpeedComponent* speed = Self().Get<ShipSpeedComponent>();
    if (!motor || !speed)
        return;
    const Vec3 goal = *Facade->Destination();
    const Vec3 here = Self().Position();
    if (DistanceTo(here, goal) < ArrivalDistance) {
        Facade->SetArrived();
        return;
    }
    // The rudder turns the bow through the angle left, at most as hard as the speed component allows.
    const float angle = SignedAngle(Flat(Self().Forward()), DirectionToFlat(here, goal), Axis::Up);
    const float most = std::max(speed->MaxAngularSpeed * Time::PhysicsStep, 0.001f);
    motor->MaxSpeed = speed->GetPreferredSpeed(goal - here);
    motor->Turn(Clamp(angle / most, -1, 1));
    motor->ProcessMove();
}

} // namespace skerrow
