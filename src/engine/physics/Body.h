#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace skerrow {

class BodyMotion;

/// World axes along or about which a body cannot move. In content, a list: `[Y, Pitch, Roll]`.
struct FrozenAxes {
    bool X = false, Y = false, Z = false;
    bool Pitch = false, Yaw = false, Roll = false;

    static constexpr FrozenAxes None() { return {}; }
    static constexpr FrozenAxes Rotation() { return {.Pitch = true, .Yaw = true, .Roll = true}; }
    /// Free to slide and turn on the surface of the sea.
    static constexpr FrozenAxes Afloat() { return {.Y = true, .Pitch = true, .Roll = true}; }

    bool operator==(const FrozenAxes&) const = default;
};

void ReadValue(const DataNode& node, FrozenAxes& frozen);

/// Lets physics move its object, together with the colliders on it and below it. Fields may be written
/// at any time. To place or turn a body, write its object's position or rotation.
class Body : public Component {
    REFLECTED(Body);

public:
    Body();
    ~Body() override;

    /// A kinematic body moves only by its transform and nothing pushes it. It keeps its velocities,
    /// and those written meanwhile, for when it is dynamic again.
    bool IsKinematic = false;
    bool UseGravity = false;
    float Mass = 1;
    /// Each step, velocity is divided by 1 + drag x time.
    float Drag = 0;
    float AngularDrag = 0.05f;
    FrozenAxes Frozen;
    Vec3 Velocity{0};
    /// Radians a second, about world axes.
    Vec3 AngularVelocity{0};
    /// Keeps a blow off centre from setting a light boat whirling.
    float MaxAngularSpeed = 7;
    /// Two bodies of the crowd do not collide but keep each other at arm's length, which costs far less in a pile:
    /// neither turns nor rubs the other, and neither hears of their touches. Read when the body is enabled.
    bool Crowd = false;

    /// A force acts for the length of the next step; impulses and velocity changes act at once.
    /// A kinematic body ignores them all.
    void AddForce(Vec3 force);
    void AddForceAt(Vec3 force, Vec3 point);
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 point);
    void AddVelocity(Vec3 change);
    /// Zeroes both velocities.
    void Halt();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend class PhysicsWorld;

    std::unique_ptr<BodyMotion> Motion;
};

} // namespace skerrow
