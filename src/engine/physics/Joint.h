#pragma once

#include "engine/physics/JointRules.h"
#include "engine/scene/Component.h"

#include <memory>

namespace skerrow {

class Body;
class BodyMotion;
class Linkage;

/// Ties the body on its object to another. Fields may be written at any time. A joint is tied in the
/// first step after it is enabled or given another body, and the way the two then stand is its rest pose.
/// When one end is teleported, the joint's own body is carried along instead of being flung.
class Joint : public Component {
    REFLECTED(Joint);

public:
    Joint();
    ~Joint() override;

    /// Left empty, the joint holds on to the world. It hangs slack while the body is inactive or gone.
    Ref<Body> ConnectedBody;
    /// Each anchor is in the local space of its body's object.
    Vec3 Anchor{0};
    Vec3 ConnectedAnchor{0};
    /// Puts the connected anchor where the own one is, whenever the joint is tied or `Anchor` changes.
    bool AutoConnectedAnchor = true;
    bool BodiesCollide = false;
    /// Springs and drives move each body as though it were this many times lighter.
    float MassScale = 1;
    float ConnectedMassScale = 1;
    /// Beyond either of these the joint destroys itself.
    float BreakForce = Unbounded;
    float BreakTorque = Unbounded;

    Vec3 WorldAnchor() const;
    Vec3 WorldConnectedAnchor() const;
    virtual JointRules Rules() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    /// Ties the joint to these bodies unless it is already, and places an automatic anchor.
    void Tie(BodyMotion& own, BodyMotion& connected);

    /// Null while slack.
    std::unique_ptr<Linkage> Link;
    Vec3 TiedAnchor{0};
};

/// Pulls the anchors to within a range of distances of each other.
class SpringJoint : public Joint {
    REFLECTED(SpringJoint);

public:
    float Spring = 10;
    float Damper = 0.2f;
    float MinDistance = 0;
    float MaxDistance = 0;

    JointRules Rules() const override;
};

/// Lets the body turn about one axis only. Angles are degrees from the rest pose.
class HingeJoint : public Joint {
    REFLECTED(HingeJoint);

public:
    Vec3 Axis{0, 1, 0};
    bool UseLimits = false;
    float MinAngle = 0;
    float MaxAngle = 0;
    bool UseMotor = false;
    /// Degrees a second.
    float MotorSpeed = 0;
    float MotorTorque = 10000;

    JointRules Rules() const override;
};

/// Locks, limits or frees each of the body's six motions.
class SixAxisJoint : public Joint {
    REFLECTED(SixAxisJoint);

public:
    JointMotion X = JointMotion::Locked, Y = JointMotion::Locked, Z = JointMotion::Locked;
    JointMotion Pitch = JointMotion::Free, Yaw = JointMotion::Free, Roll = JointMotion::Free;
    /// The greatest distance between the anchors, over the limited axes together.
    float LinearLimit = 0;
    float Bounciness = 0;
    /// Degrees either way of pitch, yaw and roll.
    Vec3 AngularLimits{0};
    /// These pull the anchors together.
    JointDrive XDrive, YDrive, ZDrive;
    /// This turns the body towards `TargetRotation`, which is relative to the rest pose.
    JointDrive AngularDrive;
    Quat TargetRotation{1, 0, 0, 0};

    JointRules Rules() const override;
};

} // namespace skerrow
