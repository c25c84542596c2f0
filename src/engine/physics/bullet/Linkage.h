#pragma once

#include "engine/physics/JointRules.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <vector>

namespace skerrow {

/// One joint as Bullet's solver sees it. Bullet's own six-axis constraint limits travel to a box, where
/// a rope needs a sphere, and it has no mass scale.
class Linkage : public btTypedConstraint {
public:
    struct End {
        Vec3 Anchor; ///< In the world.
        float MassScale;
    };

    /// The bodies' present rotations become the rest pose.
    Linkage(btRigidBody& own, btRigidBody& connected);

    /// How far the own anchor lies from the nearest place the rules allow.
    Vec3 Overstretch(const JointRules& rules, Vec3 ownAnchor, Vec3 connectedAnchor) const;
    /// Applies springs and drives, and sets locks, limits and the motor up for the solver.
    void Prepare(const JointRules& rules, End own, End connected, float seconds);

    /// What the joint had to bear in the step just solved.
    float Force() const;
    float Torque() const;

private:
    /// One direction of relative motion.
    struct Freedom {
        btVector3 OwnLinear, OwnAngular, ConnectedLinear, ConnectedAngular;
    };
    struct Row {
        Freedom Direction;
        float Speed, MinImpulse, MaxImpulse;
    };

    void PrepareLinear(const JointRules& rules);
    void PrepareAngular(const JointRules& rules);
    Quat ConnectedFrame(const JointRules& rules) const;

    Freedom Along(Vec3 axis) const;
    Freedom About(Vec3 axis) const;
    float SpeedOf(const Freedom& freedom) const;
    float InverseMassOf(const Freedom& freedom, float ownScale, float connectedScale) const;

    void AddRow(const Freedom& freedom, float speed, float minImpulse, float maxImpulse);
    void Lock(const Freedom& freedom, float error);
    void Limit(const Freedom& freedom, float excess, float bounciness);
    /// Gives the force it applied.
    float Drive(const Freedom& freedom, float error, const JointDrive& drive);

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    Quat RestRotation;
    End Own{}, Connected{};
    float Seconds = 0;
    std::vector<Row> Rows;
    btJointFeedback Feedback;
    Vec3 DriveForce{0}, DriveTorque{0};
};

} // namespace skerrow
