#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"

namespace skerrow {

class IBrinkoAI;
class IDamageable;

ENUM(E_DIRECTION, NONE = -1, UP, DOWN, LEFT, RIGHT, FORWARD, BACKWARD);

/// On a unit's root, turns its guns while it attacks.
class IHasRotationtoTarget {
public:
    virtual ~IHasRotationtoTarget() = default;

    /// One frame's worth of turning for the attack with that index.
    virtual void ProcessAttack(int index, IDamageable* target) = 0;

    bool ShouldRotate = true;
};

/// The part that turns for one attack.
struct RotateInformation {
    RECORD(RotateInformation);

    Ref<SceneObject> TransformComponent;
    /// The unit's axis that the view cone lies around.
    E_DIRECTION Direction = E_DIRECTION::UP;
    /// The share of the remaining turn that it makes in a second.
    float TurnSpeed = 0;
    /// The whole cone, in degrees.
    float ViewAngle = 0;

    Quat StartRotation;
};

/// Swings a mount for each attack towards a target within its view.
class RotateTowardsTarget : public Component, public IHasRotationtoTarget {
    REFLECTED(RotateTowardsTarget);

public:
    bool AlwaysRotate = false;
    /// Swings back while the target is out of view.
    bool RotateToStart = true;
    /// Ignores heights.
    bool UseGround = true;
    /// By attack index.
    std::vector<RotateInformation> Rotations;

    void ProcessAttack(int index, IDamageable* target) override;

protected:
    void OnCreate() override;

private:
    Ref<IDamageable> ParentDamageable;
};

/// Aims a turret's base and barrels within their limits, which are in degrees. At rest it faces backwards.
class TurretRotation : public Component, public IHasRotationtoTarget {
    REFLECTED(TurretRotation);

public:
    Ref<SceneObject> TurretBase;
    Ref<SceneObject> TurretBarrels;
    /// Spins while a stronghold's turret fires.
    Ref<SceneObject> TurretMesh;
    float TurnRate = 3;
    float LeftTraverse = 60;
    float RightTraverse = 60;
    float Elevation = 60;
    float Depression = 5;

    void ProcessAttack(int index, IDamageable* target) override;

protected:
    void OnFirstFrame() override { StartRoutine(JoinStronghold()); }

private:
    void Swing(SceneObject& part, Vec3 rest, Vec3 wanted, float limit) const;
    Routine JoinStronghold();
    Routine SpinBarrels();
};

/// Keeps its own object facing the attack target of the unit above it.
class RotateToForwardDirection : public Component {
    REFLECTED(RotateToForwardDirection);

public:
    float RotationSpeed = 20;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<IBrinkoAI> Entity;
};

} // namespace skerrow
