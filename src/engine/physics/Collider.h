#pragma once

#include "engine/base/Enum.h"
#include "engine/physics/Volume.h"
#include "engine/scene/Component.h"

#include <vector>

namespace skerrow {

class Body;

/// A shape in the physics world, on its object's layer and scaled with it. It belongs to the nearest
/// `Body` on or above its object; without one it is fixed. Two fixed colliders never notice each other.
class Collider : public Component {
    REFLECTED(Collider);

public:
    /// A trigger reports what overlaps it and stops nothing.
    bool IsTrigger = false;
    Vec3 Center{0};
    float Friction = 0.2f;

    Body* AttachedBody() const;

    /// These three also work while the collider is disabled.
    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const;
    /// A point inside is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider : public Collider {
    REFLECTED(SphereCollider);

public:
    float Radius = 0.5f;

    Volume WorldVolume() const override;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
    REFLECTED(CapsuleCollider);

public:
    float Radius = 0.5f;
    /// From tip to tip.
    float Height = 2;
    CapsuleAxis Axis = CapsuleAxis::Z;

    Volume WorldVolume() const override;
};

class BoxCollider : public Collider {
    REFLECTED(BoxCollider);

public:
    Vec3 Size{1};

    Volume WorldVolume() const override;
};

} // namespace skerrow
