#pragma once

#include "engine/physics/Collider.h"

namespace skerrow {

/// Walls in the shores and jetties of the model on its object with a chain of solid, rounded colliders that boats slide
/// along. The land inside the wall is hollow.
class ShoreCollider : public Component {
    REFLECTED(ShoreCollider);

public:
    /// That of each stretch of the wall.
    float Glide = 0;

protected:
    void OnCreate() override;

private:
    void AddStretch(Vec2 from, Vec2 to, float radius);
};

/// One straight stretch of such a wall.
class ShoreStretch : public Collider {
    REFLECTED(ShoreStretch);

public:
    float Radius = 0;
    /// From the middle to one end, level with the water.
    Vec3 Reach{0};

    Volume WorldVolume() const override;

protected:
    Vec3 Dimensions() const override { return WithY(Reach, Radius); }
};

} // namespace skerrow
