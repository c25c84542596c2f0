/*
 * Turns the rules of one joint between two rigid bodies into work for Bullet's solver. Prepare has
 * to run before a step: it measures how far anchors and rotations are off, applies springs and
 * drives at once as impulses, and stores locks, limits and the motor as rows. Bullet then fetches
 * the rows through getInfo1 and getInfo2 and leaves its reaction in Feedback. Force and Torque add
 * that reaction to the drive totals, so they are read after the step. A positive error or speed
 * means the own body is ahead of the connected one along the axis.
 */
#include "engine/physics/bullet/Linkage.h"

#include "engine/physics/bullet/Convert.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <algorithm>
#include <cmath>

namespace skerrow {

namespace {

/// The share of a joint's error that is mended in one step, and how fast at most.
constexpr float Mending = 0.3f;
constexpr float MaxMendingSpeed = 5;
constexpr float Negligible = 1e-5f;

Quat RotationOf(const btRigidBody& body) {
    return FromBullet(body.getOrientation());
}

// Both signs of a quaternion are the same rotation; taking the one with w of at least 0 keeps the
// angle within half a turn either way. With w and the chosen part both 0.707 it gives 2 *
// atan2(0.707, 0.707), about 1.57 radians.
float AngleAbout(Quat rotation, int axis) {
    const Quat shortest = rotation.w < 0 ? -rotation : rotation;
    return 2 * std::atan2(Vec3(shortest.x, shortest.y, shortest.z)[axis], shortest.w);
}

/// The part of an offset that lies along the axes with the given motion.
Vec3 PartAlong(JointMotion motion, const JointRules& rules, const glm::mat3& axes, Vec3 offset) {
    Vec3 part(0);
    for (int i = 0; i < 3; ++i)
        if (rules.Linear[i] == motion)
            part += axes[i] * glm::dot(axes[i], offset);
    return part;
}

// How readily one body yields to a unit impulse along the given directions, linear and angular
// parts added up. A body whose inverse mass and inverse inertia are zero adds nothing.
float InverseMass(const btRigidBody& body, const btVector3& linear, const btVector3& angular) {
    return body.getInvMass() * linear.length2() + angular.dot(body.getInvInertiaTensorWorld() * angular);
}

} // namespace

Linkage::Linkage(btRigidBody& own, btRigidBody& connected)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, own, connected),
      RestRotation(glm::conjugate(RotationOf(connected)) * RotationOf(own)) {
    // Bullet keeps this pointer to a member and writes the solved forces through it, so a Linkage
    // must not move in memory while it is in use.
    setJointFeedback(&Feedback);
}

// The joint's frame as the connected body carries it: where the own body's frame would be had the
// two kept their rest pose. In that pose it equals the own frame, so all joint angles start at
// zero.
Quat Linkage::ConnectedFrame(const JointRules& rules) const {
    return RotationOf(m_rbB) * RestRotation * rules.Frame;
}

Vec3 Linkage::Overstretch(const JointRules& rules, Vec3 ownAnchor, Vec3 connectedAnchor) const {
    const glm::mat3 axes = glm::mat3_cast(ConnectedFrame(rules));
    const Vec3 offset = ownAnchor - connectedAnchor;
    Vec3 excess = PartAlong(JointMotion::Locked, rules, axes, offset);
    const Vec3 limited = PartAlong(JointMotion::Limited, rules, axes, offset);
    // Only the part beyond the sphere counts: with a limit of 2 and an offset of 5, 1 - 2 / 5
    // leaves 0.6 of the offset, a length of 3. The lower bound also keeps a zero length out of the
    // division.
    if (const float length = glm::length(limited); length > std::max(rules.LinearLimit, Negligible))
        excess += limited * (1 - rules.LinearLimit / length);
    return excess;
}

// The step length must be above zero, since locks and limits divide by it. Drives change the
// velocities immediately, so whatever is prepared later in the same call already sees their
// effect.
void Linkage::Prepare(const JointRules& rules, End own, End connected, float seconds) {
    Own = own;
    Connected = connected;
    Seconds = seconds;
    Rows.clear();
    DriveForce = DriveTorque = Vec3(0);
    PrepareLinear(rules);
    PrepareAngular(rules);
}

void Linkage::PrepareLinear(const JointRules& rules) {
    const glm::mat3 axes = glm::mat3_cast(ConnectedFrame(rules));
    const Vec3 offset = Own.Anchor - Connected.Anchor;
    for (int i = 0; i < 3; ++i) {
        if (rules.Linear[i] == JointMotion::Locked)
            Lock(Along(axes[i]), glm::dot(offset, axes[i]));
        else
            DriveForce += axes[i] * Drive(Along(axes[i]), glm::dot(offset, axes[i]), rules.LinearDrives[i]);
    }

    const Vec3 limited = PartAlong(JointMotion::Limited, rules, axes, offset);
    // The row is added even inside the limit, so that the solver can stop a fast body on arrival.
    // Without a length there is no direction to limit.
    if (const float length = glm::length(limited); length > Negligible)
        Limit(Along(limited / length), length - rules.LinearLimit, rules.Bounciness);

    const float distance = glm::length(offset);
    // Zero between the two distances, positive beyond the far one, negative within the near one.
    // With 1 and 3, a distance of 5 gives 2 and one of 0.5 gives -0.5, which pushes the anchors
    // apart. Should the two cross, the minimum wins.
    const float stretch = distance - std::max(rules.MinDistance, std::min(distance, rules.MaxDistance));
    if (distance > Negligible && stretch != 0)
        DriveForce += offset / distance * Drive(Along(offset / distance), stretch, rules.Tether);
}

// The rotation is split into a twist about the freest axis and a swing of that axis, so that the other
// two stay well defined through any number of turns.
void Linkage::PrepareAngular(const JointRules& rules) {
    const Quat ownFrame = RotationOf(m_rbA) * rules.Frame;
    const Quat connectedFrame = ConnectedFrame(rules);
    const Quat relative = glm::conjugate(connectedFrame) * ownFrame;
    const Quat offTarget = relative * glm::conjugate(rules.TargetRotation);
    const glm::mat3 unit(1);

    // Yaw wins a tie, since it is the way that things afloat turn furthest.
    int twistAxis = 1;
    for (int i : {0, 2})
        if (rules.Angular[i] > rules.Angular[twistAxis])
            twistAxis = i;
    const float twist = AngleAbout(relative, twistAxis);
    // Taking the twist off on the right leaves a rotation without any turn about the twist axis.
    // The twist is applied first, so its axis is the one the own body has now, while the swing is
    // measured on the connected frame's axes.
    const Quat swing = relative * glm::angleAxis(-twist, unit[twistAxis]);

    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = (i == twistAxis ? ownFrame : connectedFrame) * unit[i];
        const float angle = i == twistAxis ? twist : AngleAbout(swing, i);
        if (rules.Angular[i] == JointMotion::Locked) {
            Lock(About(axis), angle);
            continue;
        }
        if (rules.Angular[i] == JointMotion::Limited) {
            Limit(About(axis), angle - rules.MaxAngles[i], 0);
            // The lower limit is the upper one seen from the other side: about the reversed axis,
            // an angle of -0.7 with a minimum of -0.5 is 0.2 too far.
            Limit(About(-axis), rules.MinAngles[i] - angle, 0);
        }
        // Drives pull towards the target rotation, so they use the angle off the target and not
        // the one that limits are checked against.
        DriveTorque += axis * Drive(About(axis), AngleAbout(offTarget, i), rules.AngularDrive);
    }

    // The solver may spend at most this impulse on reaching the motor's speed, in either
    // direction. A torque of 50 over 0.02 seconds allows 1.
    if (const float impulse = rules.MotorTorque * Seconds; impulse > 0)
        AddRow(About(ownFrame * unit[0]), rules.MotorSpeed, -impulse, impulse);
}

// Frozen axes are left out of a freedom: the solver would count on motion that cannot happen.
Linkage::Freedom Linkage::Along(Vec3 axis) const {
    const btVector3 direction = ToBullet(axis);
    const btVector3 ownArm = ToBullet(Own.Anchor) - m_rbA.getCenterOfMassPosition();
    const btVector3 connectedArm = ToBullet(Connected.Anchor) - m_rbB.getCenterOfMassPosition();
    // The cross product turns spin into speed at the anchor: an arm of (0, 1, 0) and a direction
    // of (1, 0, 0) give (0, 0, -1), the spin that moves the anchor along x. The connected side is
    // negated, so that speeds are relative and impulses opposite.
    return {direction * m_rbA.getLinearFactor(), ownArm.cross(direction) * m_rbA.getAngularFactor(),
            -direction * m_rbB.getLinearFactor(), -connectedArm.cross(direction) * m_rbB.getAngularFactor()};
}

Linkage::Freedom Linkage::About(Vec3 axis) const {
    const btVector3 none(0, 0, 0);
    return {none, ToBullet(axis) * m_rbA.getAngularFactor(), none, -ToBullet(axis) * m_rbB.getAngularFactor()};
}

float Linkage::SpeedOf(const Freedom& freedom) const {
    return freedom.OwnLinear.dot(m_rbA.getLinearVelocity()) + freedom.OwnAngular.dot(m_rbA.getAngularVelocity()) +
           freedom.ConnectedLinear.dot(m_rbB.getLinearVelocity()) +
           freedom.ConnectedAngular.dot(m_rbB.getAngularVelocity());
}

float Linkage::InverseMassOf(const Freedom& freedom, float ownScale, float connectedScale) const {
    return ownScale * InverseMass(m_rbA, freedom.OwnLinear, freedom.OwnAngular) +
           connectedScale * InverseMass(m_rbB, freedom.ConnectedLinear, freedom.ConnectedAngular);
}

// A direction in which neither body can yield gets no row, as no impulse could change its speed.
void Linkage::AddRow(const Freedom& freedom, float speed, float minImpulse, float maxImpulse) {
    if (InverseMassOf(freedom, 1, 1) > Negligible)
        Rows.push_back({freedom, speed, minImpulse, maxImpulse});
}

void Linkage::Lock(const Freedom& freedom, float error) {
    // An error of 0.1 in a step of 0.02 seconds asks for a speed of -1.5; one of 1 would ask for
    // -15 and is held to -5, so that a badly torn joint closes without a jolt.
    AddRow(freedom, std::clamp(-error * Mending / Seconds, -MaxMendingSpeed, MaxMendingSpeed), -SIMD_INFINITY,
           SIMD_INFINITY);
}

// Short of the limit the row allows exactly the speed that reaches it, so nothing overshoots.
void Linkage::Limit(const Freedom& freedom, float excess, float bounciness) {
    float allowed = excess > 0 ? std::max(-excess * Mending / Seconds, -MaxMendingSpeed) : -excess / Seconds;
    // Rebounds only if the present speed would pass the limit within this step. At speed 4 and
    // bounciness 0.5 the row then demands at least 2 backwards.
    if (const float speed = SpeedOf(freedom); bounciness > 0 && speed > allowed)
        allowed = std::min(allowed, -bounciness * speed);
    // The impulse may only be negative: a limit holds back but never pulls a body towards itself.
    AddRow(freedom, allowed, -SIMD_INFINITY, 0);
}

// Solved for the force at the end of the step, which is stable however stiff the spring.
float Linkage::Drive(const Freedom& freedom, float error, const JointDrive& drive) {
    const float resistance = drive.Spring * Seconds + drive.Damper;
    if (resistance <= 0)
        return 0;
    const float inverseMass = InverseMassOf(freedom, Own.MassScale, Connected.MassScale);
    // With spring 100, no damper, 0.02 seconds, inverse mass 1 and an error of 0.5 at rest, the
    // resistance is 2 and the force -50 / 1.04, about -48.
    const float wanted =
        -(drive.Spring * error + resistance * SpeedOf(freedom)) / (1 + Seconds * resistance * inverseMass);
    const float force = std::clamp(wanted, -drive.MaxForce, drive.MaxForce);

    const float onOwn = force * Seconds * Own.MassScale;
    const float onConnected = force * Seconds * Connected.MassScale;
    m_rbA.applyCentralImpulse(freedom.OwnLinear * onOwn);
    m_rbA.applyTorqueImpulse(freedom.OwnAngular * onOwn);
    m_rbB.applyCentralImpulse(freedom.ConnectedLinear * onConnected);
    m_rbB.applyTorqueImpulse(freedom.ConnectedAngular * onConnected);
    return force;
}

// Drives and solver are summed for each side. A frozen axis is missing from that body's rows and
// so from its feedback, hence the larger side is taken.
float Linkage::Force() const {
    return std::max(glm::length(DriveForce + FromBullet(Feedback.m_appliedForceBodyA)),
                    glm::length(DriveForce - FromBullet(Feedback.m_appliedForceBodyB)));
}

float Linkage::Torque() const {
    return glm::length(DriveTorque + FromBullet(Feedback.m_appliedTorqueBodyA));
}

void Linkage::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = static_cast<int>(Rows.size());
    info->nub = 0;
}

void Linkage::getInfo2(btConstraintInfo2* info) {
    int at = 0;
    for (const Row& row : Rows) {
        for (int i = 0; i < 3; ++i) {
            info->m_J1linearAxis[at + i] = row.Direction.OwnLinear[i];
            info->m_J1angularAxis[at + i] = row.Direction.OwnAngular[i];
            info->m_J2linearAxis[at + i] = row.Direction.ConnectedLinear[i];
            info->m_J2angularAxis[at + i] = row.Direction.ConnectedAngular[i];
        }
        // Bullet reads this as the relative speed to reach, not as a distance; the mending rate is
        // already in it.
        info->m_constraintError[at] = row.Speed;
        info->m_lowerLimit[at] = row.MinImpulse;
        info->m_upperLimit[at] = row.MaxImpulse;
        // Bullet interleaves the rows of its arrays, so the next one starts rowskip numbers
        // further on.
        at += info->rowskip;
    }
}

} // namespace skerrow
