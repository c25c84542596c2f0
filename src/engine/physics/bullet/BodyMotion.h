#pragma once

#include "engine/base/Math.h"
#include "engine/base/SmallBlocks.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <optional>
#include <vector>

namespace skerrow {

class Body;
class Fixture;

/// An enabled `Body` as Bullet's solver sees it. The component and its transform hold the truth:
/// they are read before each step and written after it.
class BodyMotion : public btRigidBody {
public:
    /// Without a body, it stands for the immovable world.
    explicit BodyMotion(Body* source = nullptr);

    static constexpr float LightestMass = 1e-4f;

    // Every step walks all bodies several times, so they lie together instead of among the scene's objects.
    static void* operator new(size_t size) { return SmallBlocks::Allocate(size); }
    static void operator delete(void* block, size_t size) { SmallBlocks::Free(block, size); }

    Body* const Source;
    /// Whether its body was in the crowd when it was enabled.
    const bool InCrowd;
    /// Whether the step found it in contact with something, which holds it against the push of the crowd.
    bool Held = false;
    std::vector<Fixture*> Fixtures;
    /// The bodies joined to this one that it passes through.
    std::vector<const BodyMotion*> PassesThrough;
    /// How many objects lie above its own, or -1 once one of them may have a new parent.
    int Depth = -1;
    /// Its place among the bodies that the step moves, or -1 if it moves none.
    int SolveSlot = -1;

    bool IsDynamic() const { return getInvMass() > 0; }

    void Read();
    /// Applies gravity, forces and drag.
    void Accelerate(Vec3 gravity, float seconds);
    /// Moves by the solved velocities, and hands them and the new pose back.
    void Write(float seconds);

    void AddForce(Vec3 force, Vec3 torque);
    /// The angular velocity that an angular impulse would add.
    Vec3 SpinFrom(Vec3 angularImpulse) const;

private:
    void NoticeSteering();
    Vec3 Inertia(float mass) const;

    Vec3 StartPosition{0};
    Quat StartRotation{1, 0, 0, 0};
    Vec3 Force{0};
    Vec3 Torque{0};
    /// The body's settings as the step began, kept beside the motion that they act on.
    bool UsesGravity = false;
    float Drag = 0;
    float AngularDrag = 0;
    float MaxAngularSpeed = 0;

    /// How the last step left the body, to tell when gameplay has turned it since.
    std::optional<Quat> LeftRotation;
    Vec3 LeftSpin{0};
    Vec3 SpinBeforeSolving{0};
    int SteeredStepsLeft = 0;
};

} // namespace skerrow
