/*
 * Links a body to the physics world for as long as it is enabled, through a BodyMotion that it
 * owns. Forces are handed to that motion, while impulses change the velocity fields directly.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/StepSmoothing.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Body, Component,
        FIELDS(IsKinematic, UseGravity, Mass, Drag, AngularDrag, Frozen, Velocity, AngularVelocity, MaxAngularSpeed,
               Crowd));

namespace {

// The order must match the flags array in ReadValue, which these values index.
ENUM(BodyAxis, X, Y, Z, Pitch, Yaw, Roll);

} // namespace

void ReadValue(const DataNode& node, FrozenAxes& frozen) {
    // The list replaces the whole set, so an axis that it leaves out becomes free.
    frozen = {};
    bool* const flags[] = {&frozen.X, &frozen.Y, &frozen.Z, &frozen.Pitch, &frozen.Yaw, &frozen.Roll};
    for (const DataNode& axis : node.Items())
        *flags[ToInt(axis.As<BodyAxis>())] = true;
}

Body::Body() = default;
Body::~Body() = default;

void Body::OnEnable() {
    Motion = std::make_unique<BodyMotion>(this);
    PhysicsWorld::Get().Add(*Motion);
    StepSmoothing::Follow(*this);
}

void Body::OnDisable() {
    // The world is given the motion itself, so this comes before it is destroyed.
    PhysicsWorld::Get().Remove(*Motion);
    Motion.reset();
}

void Body::OnParentChanged() {
    if (Motion)
        Motion->Depth = -1;
}

void Body::AddForce(Vec3 force) {
    AddForceAt(force, Self().Position());
}

void Body::AddForceAt(Vec3 force, Vec3 point) {
    // The second argument is the torque about the object's position: a force of (0, 0, 10) at 2
    // along X gives (0, -20, 0).
    if (Motion && !IsKinematic)
        Motion->AddForce(force, Cross(point - Self().Position(), force));
}

void Body::AddImpulse(Vec3 impulse) {
    // The lower limit on mass keeps a zero mass from dividing by zero.
    AddVelocity(impulse / std::max(Mass, BodyMotion::LightestMass));
}

void Body::AddImpulseAt(Vec3 impulse, Vec3 point) {
    AddImpulse(impulse);
    if (!Motion || IsKinematic)
        return;
    // How readily the body turns depends on the colliders it has right now.
    PhysicsWorld::Get().CurrentTree();
    Motion->Read();
    AngularVelocity += Motion->SpinFrom(Cross(point - Self().Position(), impulse));
}

void Body::AddVelocity(Vec3 change) {
    if (!IsKinematic)
        Velocity += change;
}

void Body::Halt() {
    Velocity = AngularVelocity = Vec3(0);
}

} // namespace skerrow
