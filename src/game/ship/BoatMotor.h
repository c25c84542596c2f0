#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Body;

/// Moves every boat in the game: along its heading up to a capped speed, with its model leaning into turns. It does
/// not step itself. Its owner calls Turn and then ProcessMove, once a frame.
class BoatMotor : public Component {
    REFLECTED(BoatMotor);

public:
    void ProcessMove();
    /// Steers by one frame's worth; 1 is hard to starboard.
    void Turn(float amount);
    /// Holds the boat still, so that nothing can push it either.
    void Stop();
    void Resume();
    /// Back to driving with the cached tuning, from wherever the boat now points. The modifiers stay.
    void ResetMotor();
    /// Retunes the motor, also for later resets.
    void ApplyDefaultProperties(float moveSpeed, float turnSpeed, float acceleration);

    /// False brakes the boat to a stop.
    bool CanMove = true;
    /// False leaves the boat to the physics, as while it is being pushed.
    bool ShouldProcessMove = true;
    /// The heading in degrees.
    float Direction = 90;
    /// Degrees a second.
    float TurnSpeed = 80;
    float TiltSpeed = 25;
    float TiltCorrectionStep = 0.05f;
    float MaxTiltAngle = 35;
    float MaxSpeed = 1;
    float Acceleration = 4;
    bool ShouldSlowOnHit = true;
    float CollisionSpeedReduction = 1;
    Vec3 UpDirection = Axis::Up;

    float CurrentSpeed = 0;
    float MaxSpeedModifier = 1;
    float TurnSpeedModifier = 1;
    float AccelerationModifier = 1;
    /// MaxSpeed as it was when the motor first ran.
    float StartSpeed = 0;
    float LastDirection = 0;
    float TiltAngle = 0;
    /// The heading (y) and roll (z) of the last step.
    Vec3 TargetAngle;

    // What ResetMotor goes back to.
    float CachedMoveSpeed = 0;
    float CachedTurnSpeed = 0;
    float CachedTiltSpeed = 0;
    float CachedAcceleration = 0;
    float CachedTiltCorrection = 0;

    Ref<Body> RigidBodyComponent;
    /// The model that rolls: the first child.
    Ref<SceneObject> MeshToRotate;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    virtual void OnPauseToggle(bool isPaused, int yieldToId);

private:
    void FollowPhysics();
    void Brake();
    void Drive();
    void Lean();
    void AdoptHeading();
    void OnGameOver();

    bool ShouldWaitForWarmup = false;
    bool IsWarmupDone = false;
};

} // namespace skerrow
