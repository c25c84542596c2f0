/*
 * Boils each kind of joint down to JointRules and keeps the link between its two bodies. Enabling
 * only lists the joint with PhysicsWorld, whose step then calls Tie, and asks for the rules afresh
 * when it carries teleported joints and when it solves.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/bullet/Linkage.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(JointDrive, FIELDS(Spring, Damper, MaxForce));
REFLECT(Joint, Component,
        FIELDS(ConnectedBody, Anchor, ConnectedAnchor, AutoConnectedAnchor, BodiesCollide, MassScale,
               ConnectedMassScale, BreakForce, BreakTorque));
REFLECT(SpringJoint, Joint, FIELDS(Spring, Damper, MinDistance, MaxDistance));
REFLECT(HingeJoint, Joint, FIELDS(Axis, UseLimits, MinAngle, MaxAngle, UseMotor, MotorSpeed, MotorTorque));
REFLECT(SixAxisJoint, Joint,
        FIELDS(X, Y, Z, Pitch, Yaw, Roll, LinearLimit, Bounciness, AngularLimits, XDrive, YDrive, ZDrive, AngularDrive,
               TargetRotation));

using enum JointMotion;

// Defined here because the header only declares Linkage, and the owning pointer needs the whole
// type to delete it.
Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Joint::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    // Dropping the link drops the rest pose, so enabling the joint again ties it as it then
    // stands.
    Link.reset();
}

Vec3 Joint::WorldAnchor() const {
    return Self().ToWorld(Anchor);
}

Vec3 Joint::WorldConnectedAnchor() const {
    // With no connected body the anchor is already in world space.
    return ConnectedBody ? ConnectedBody->Self().ToWorld(ConnectedAnchor) : ConnectedAnchor;
}

void Joint::Tie(BodyMotion& own, BodyMotion& connected) {
    // Only the connected body is compared: PhysicsWorld drops the link when either body is
    // removed.
    const bool isNew = !Link || &Link->getRigidBodyB() != &connected;
    if (isNew)
        Link = std::make_unique<Linkage>(own, connected);
    // An automatic anchor is not placed anew each step, or the two would never be apart and
    // nothing would pull them together.
    if (AutoConnectedAnchor && (isNew || Anchor != TiedAnchor))
        ConnectedAnchor = ConnectedBody ? ConnectedBody->Self().ToLocal(WorldAnchor()) : WorldAnchor();
    TiedAnchor = Anchor;
}

JointRules SpringJoint::Rules() const {
    // No axis is held; only the tether acts. With distances 1 and 3, anchors 2 apart are left
    // alone.
    return {.Linear = {Free, Free, Free},
            .Angular = {Free, Free, Free},
            .Tether = {.Spring = Spring, .Damper = Damper},
            .MinDistance = MinDistance,
            .MaxDistance = MaxDistance};
}

JointRules HingeJoint::Rules() const {
    // The frame turns the x axis onto the hinge's, so the first angular entry is the hinge. A
    // maximum of 90 degrees becomes about 1.57.
    return {.Frame = RotationBetween({1, 0, 0}, Axis),
            .Linear = {Locked, Locked, Locked},
            .Angular = {UseLimits ? Limited : Free, Locked, Locked},
            .MinAngles = {Radians(MinAngle), 0, 0},
            .MaxAngles = {Radians(MaxAngle), 0, 0},
            .MotorSpeed = Radians(MotorSpeed),
            .MotorTorque = UseMotor ? MotorTorque : 0};
}

JointRules SixAxisJoint::Rules() const {
    return {.Linear = {X, Y, Z},
            .LinearLimit = LinearLimit,
            .Bounciness = Bounciness,
            .LinearDrives = {XDrive, YDrive, ZDrive},
            .Angular = {Pitch, Yaw, Roll},
            .MinAngles = -AngularLimits * Radians(1),
            .MaxAngles = AngularLimits * Radians(1),
            .AngularDrive = AngularDrive,
            .TargetRotation = Normalized(TargetRotation)};
}

} // namespace skerrow
