#pragma once

#include "engine/base/Enum.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace skerrow {

class Body;
class Fixture;

/// A shape in the physics world, on its object's layer and scaled with it. It belongs to the nearest
/// `Body` on or above its object; without one it is fixed. Two fixed colliders never notice each other.
/// Fields may be written at any time; a new size or centre holds from the next step.
class Collider : public Component {
    REFLECTED(Collider);

public:
    Collider();
    ~Collider() override;

    /// A trigger reports what overlaps it and stops nothing.
    bool IsTrigger = false;
    Vec3 Center{0};
    float Friction = 0.2f;
    /// The share of the way that it stops which a body pressed against it keeps along it, up to the speed that the
    /// body came with: a hull driven nearly head-on at a shore glides along the beach instead of stopping dead.
    float Glide = 0;

    Body* AttachedBody() const;
    /// One half of `Physics::IgnoreCollision`.
    void SetIgnoring(Collider& other, bool ignore);
    bool IsIgnoring(const Collider& other) const;

    /// These three also work while the collider is disabled.
    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    /// The numbers that make up its size, by which a change is noticed.
    virtual Vec3 Dimensions() const = 0;

private:
    friend class ContactLog;
    friend class Fixture;
    friend class PhysicsWorld;

    std::unique_ptr<Fixture> Presence;
    std::vector<Ref<Collider>> Ignored;
};

class SphereCollider : public Collider {
    REFLECTED(SphereCollider);

public:
    float Radius = 0.5f;

    Volume WorldVolume() const override;

protected:
    Vec3 Dimensions() const override { return Vec3(Radius); }
};

ENUM(CapsuleAxis, X, Y, Z);

class CapsuleCollider : public Collider {
    REFLECTED(CapsuleCollider);

public:
    float Radius = 0.5f;
    /// From tip to tip.
    float Height = 2;
    CapsuleAxis Axis = CapsuleAxis::Z;

    Volume WorldVolume() const override;

protected:
    Vec3 Dimensions() const override { return {Radius, Height, ToInt(Axis)}; }
};

class BoxCollider : public Collider {
    REFLECTED(BoxCollider);

public:
    Vec3 Size{1};

    Volume WorldVolume() const override;

protected:
    Vec3 Dimensions() const override { return Size; }
};

} // namespace skerrow
