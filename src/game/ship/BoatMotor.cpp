/*
 * Turns a heading and a speed into the body's velocity, and the change of heading into a roll of
 * the model. Each ProcessMove takes one of three paths: following the physics, braking or driving.
 * Turn only changes Direction, which the next driven step compares with LastDirection to find the
 * lean. The cached values are the tuning that ResetMotor restores.
 */
#include "game/ship/BoatMotor.h"

#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/IShip.h"

namespace skerrow {
namespace {

/// The share of its velocity that a braking boat loses in a second.
constexpr float BrakingRate = 10;

} // namespace

REFLECT(BoatMotor, Component,
        FIELDS(CanMove, ShouldProcessMove, Direction, TurnSpeed, TiltSpeed, TiltCorrectionStep, MaxTiltAngle, MaxSpeed,
               Acceleration, ShouldSlowOnHit, CollisionSpeedReduction, UpDirection));

void BoatMotor::OnCreate() {
    GameManager::OnPauseToggled.Add(this, &BoatMotor::OnPauseToggle);
    GameManager::OnEndPlay.Add(this, &BoatMotor::OnGameOver);
    GameManager::OnWarmupEnd.Add(this, [this] { IsWarmupDone = true; });

    RigidBodyComponent = Self().Get<Body>();
    MeshToRotate = Self().Child(0);
    CachedMoveSpeed = MaxSpeed;
    CachedTurnSpeed = TurnSpeed;
    CachedTiltSpeed = TiltSpeed;
    CachedAcceleration = Acceleration;
    CachedTiltCorrection = TiltCorrectionStep;
    SetEnabled(false);
}

void BoatMotor::OnFirstFrame() {
    StartSpeed = MaxSpeed;
    // Only a boat with an IShip in its tree, active or not, waits for the warm-up before it sets
    // its own velocity.
    ShouldWaitForWarmup = Self().GetInChildren<IShip>(Inactive::Include) != nullptr;
    IsWarmupDone = !GameManager::IsWarmupMode();
}

void BoatMotor::ProcessMove() {
    if (!RigidBodyComponent || GameManager::GameIsPaused())
        return;
    if (!ShouldProcessMove)
        FollowPhysics();
    else if (!CanMove)
        Brake();
    else
        Drive();
}

// Keeps heading and speed in step with the body, so that driving later carries on from where the
// push left the boat.
void BoatMotor::FollowPhysics() {
    AdoptHeading();
    TargetAngle.y = Direction;
    CurrentSpeed = Length(RigidBodyComponent->Velocity);
}

void BoatMotor::Brake() {
    // In a frame of 0.02 seconds the boat loses 0.02 * 10, a fifth of its velocity.
    RigidBodyComponent->Velocity = Lerp(RigidBodyComponent->Velocity, Vec3(), Time::Delta() * BrakingRate);
}

void BoatMotor::Drive() {
    // Clamped before accelerating, so a boat at full speed runs one frame's gain above its cap.
    CurrentSpeed = Clamp(CurrentSpeed, 0, MaxSpeed * MaxSpeedModifier);
    CurrentSpeed += Time::Delta() * Acceleration * AccelerationModifier;

    // Must run before LastDirection is updated, since it needs the difference. Copying Direction
    // afterwards also takes over its wrap: if 361 became 1 while LastDirection stayed at 361, the
    // next frame would see a turn of -360 degrees.
    Lean();
    LastDirection = Direction;
    TargetAngle = {0, Direction, TiltAngle};
    Self().SetEuler(UpDirection * Direction);
    MeshToRotate->SetLocalEuler({0, 0, TiltAngle});

    // During the warm-up the player steers, but it is the game manager that pushes.
    if (!ShouldWaitForWarmup || IsWarmupDone)
        RigidBodyComponent->Velocity = Self().Forward() * CurrentSpeed;
}

void BoatMotor::Lean() {
    if (Direction == LastDirection) {
        TiltAngle -= TiltAngle * Time::Delta();
        return;
    }
    const float gain = (Direction - LastDirection) * TiltSpeed * Time::Delta();
    TiltAngle = Clamp(TiltAngle + gain, -MaxTiltAngle, MaxTiltAngle);
    Direction = std::fmod(Direction, 360.f);
}

void BoatMotor::Turn(float amount) {
    Direction += Time::Delta() * amount * TurnSpeed * TurnSpeedModifier;
}

// CurrentSpeed is kept, because Resume builds the new velocity from it.
void BoatMotor::Stop() {
    CanMove = ShouldProcessMove = false;
    RigidBodyComponent->Velocity = {};
    RigidBodyComponent->IsKinematic = true;
}

void BoatMotor::Resume() {
    CanMove = ShouldProcessMove = true;
    RigidBodyComponent->Velocity = Self().Forward() * CurrentSpeed;
    RigidBodyComponent->IsKinematic = false;
}

void BoatMotor::ResetMotor() {
    CanMove = ShouldProcessMove = true;
    MaxSpeed = CachedMoveSpeed;
    Acceleration = CachedAcceleration;
    TurnSpeed = CachedTurnSpeed;
    TiltSpeed = CachedTiltSpeed;
    TiltCorrectionStep = CachedTiltCorrection;
    AdoptHeading();
}

void BoatMotor::ApplyDefaultProperties(float moveSpeed, float turnSpeed, float acceleration) {
    MaxSpeed = CachedMoveSpeed = moveSpeed;
    TurnSpeed = CachedTurnSpeed = turnSpeed;
    Acceleration = CachedAcceleration = acceleration;
    // The modifiers for turning and acceleration are left as they are.
    MaxSpeedModifier = 1;
    AdoptHeading();
}

// Setting both headings alike keeps the next driven step from taking the jump for a turn and
// leaning into it.
void BoatMotor::AdoptHeading() {
    Direction = LastDirection = Self().Euler().y;
}

void BoatMotor::OnPauseToggle(bool isPaused, int) {
    if (RigidBodyComponent)
        RigidBodyComponent->IsKinematic = isPaused;
}

void BoatMotor::OnGameOver() {
    // The cached speed is untouched, so ResetMotor can still bring the old cap back.
    MaxSpeed = 0;
    CanMove = false;
    if (RigidBodyComponent) {
        RigidBodyComponent->Velocity = {};
        RigidBodyComponent->IsKinematic = true;
    }
}

} // namespace skerrow
