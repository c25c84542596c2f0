#include "engine/physics/bullet/BodyMotion.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Fixture.h"

namespace skerrow {

namespace {

/// Slower than this, a body has stopped. Drag alone would never get it there.
constexpr float RestingSpeed = 1e-4f;

Vec3 Settled(Vec3 velocity) {
    return SqrLength(velocity) < Square(RestingSpeed) ? Vec3(0) : velocity;
}

} // namespace

BodyMotion::BodyMotion(Body* source)
    : btRigidBody(0, nullptr, nullptr), Source(source), InCrowd(source && source->Crowd) {
    setFlags(0);
}

void BodyMotion::Read() {
    StartPosition = Source->Self().Position();
    StartRotation = Source->Self().Rotation();
    setWorldTransform(btTransform(ToBullet(StartRotation), ToBullet(StartPosition)));
    if (!std::isfinite(SqrLength(Source->Velocity) + SqrLength(Source->AngularVelocity))) {
        Log::Error("{} was given a velocity that is not a number", Source->DebugName());
        Source->Halt();
    }

    NoticeSteering();

    UsesGravity = Source->UseGravity;
    Drag = Source->Drag;
    AngularDrag = Source->AngularDrag;
    MaxAngularSpeed = Source->MaxAngularSpeed;

    const FrozenAxes frozen = Source->Frozen;
    const float mass = Source->IsKinematic ? 0 : std::max(Source->Mass, LightestMass);
    const Vec3 slides = mass > 0 ? Vec3(!frozen.X, !frozen.Y, !frozen.Z) : Vec3(0);
    const Vec3 turns = mass > 0 ? Vec3(!frozen.Pitch, !frozen.Yaw, !frozen.Roll) : Vec3(0);
    setMassProps(mass, ToBullet(turns == Vec3(0) ? Vec3(0) : Inertia(mass)));
    updateInertiaTensor();
    setLinearFactor(ToBullet(slides));
    setAngularFactor(ToBullet(turns));
    setLinearVelocity(ToBullet(Source->Velocity * slides));
    setAngularVelocity(ToBullet(Source->AngularVelocity * turns));
}

// If the solver eased a contact by turning a boat whose heading is then written back, the bow would
// creep into the land. So contacts and joints may not turn a body while it is being steered.
void BodyMotion::NoticeSteering() {
    // A steady heading cannot be told from no steering at all, so the notion has to last a while.
    constexpr int SteeredSteps = 12;
    if (!LeftRotation || *std::exchange(LeftRotation, std::nullopt) == Source->Self().LocalRotation())
        return;
    SteeredStepsLeft = SteeredSteps;
    if (Source->AngularVelocity == LeftSpin)
        Source->AngularVelocity = SpinBeforeSolving;
}

// That of an even box about the object's origin, just large enough for the solid colliders.
Vec3 BodyMotion::Inertia(float mass) const {
    constexpr float LeastReach = 0.05f;
    constexpr float ReachWithoutColliders = 0.5f;
    const Quat toBody = glm::conjugate(StartRotation);
    Vec3 reach(0);
    // The fixtures have all followed their colliders by now, so their own flags save reaching for the colliders.
    for (const Fixture* fixture : Fixtures) {
        if (fixture->IsTrigger)
            continue;
        Volume local = fixture->Shape;
        local.HalfSegment = toBody * local.HalfSegment;
        local.Rotation = toBody * local.Rotation;
        reach = glm::max(reach, glm::abs(toBody * (local.Center - StartPosition)) + local.Extents());
    }
    reach = reach == Vec3(0) ? Vec3(ReachWithoutColliders) : glm::max(reach, LeastReach);
    return (SqrLength(reach) - reach * reach) * (mass / 3);
}

void BodyMotion::AddForce(Vec3 force, Vec3 torque) {
    Force += force;
    Torque += torque;
}

Vec3 BodyMotion::SpinFrom(Vec3 angularImpulse) const {
    return FromBullet(getInvInertiaTensorWorld() * (ToBullet(angularImpulse) * getAngularFactor()) *
                      getAngularFactor());
}

void BodyMotion::Accelerate(Vec3 gravity, float seconds) {
    const Vec3 acceleration = std::exchange(Force, Vec3(0)) * getInvMass() + (UsesGravity ? gravity : Vec3(0));
    const Vec3 velocity = FromBullet(getLinearVelocity()) + acceleration * FromBullet(getLinearFactor()) * seconds;
    const Vec3 spin = FromBullet(getAngularVelocity()) + SpinFrom(std::exchange(Torque, Vec3(0)) * seconds);
    setLinearVelocity(ToBullet(velocity / (1 + Drag * seconds)));
    SpinBeforeSolving = ClampLength(spin / (1 + AngularDrag * seconds), MaxAngularSpeed);
    setAngularVelocity(ToBullet(SpinBeforeSolving));
    if (SteeredStepsLeft > 0) {
        --SteeredStepsLeft;
        setAngularFactor(0);
    }
}

void BodyMotion::Write(float seconds) {
    Source->Velocity = Settled(FromBullet(getLinearVelocity()));
    Source->AngularVelocity = Settled(FromBullet(getAngularVelocity()));

    // The solver has already nudged the pose, if the body was inside another.
    SceneObject& object = Source->Self();
    const Vec3 position = FromBullet(getCenterOfMassPosition()) + Source->Velocity * seconds;
    Quat rotation = StartRotation;
    if (const float speed = Length(Source->AngularVelocity); speed > 0)
        rotation = glm::angleAxis(speed * seconds, Source->AngularVelocity / speed) * rotation;
    // Both are compared before either is written, so that the pose is not worked out again in between.
    const bool moves = position != object.Position();
    const bool turns = rotation != object.Rotation();
    if (moves)
        object.SetPosition(position);
    if (turns)
        object.SetRotation(rotation);
    LeftRotation = object.LocalRotation();
    LeftSpin = Source->AngularVelocity;
}

} // namespace skerrow
