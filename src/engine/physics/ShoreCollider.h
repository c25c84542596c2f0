#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/recipes/Model.h"

namespace skerrow {

/// Walls in the shores and jetties of the model on its object with a chain of solid, rounded colliders that boats slide
/// along. The land inside the wall is hollow.
class ShoreCollider : public Component {
    REFLECTED(ShoreCollider);

public:
    /// That of each stretch of the wall.
    float Glide = 0;

    /// Whether a point lies within the wall's centre line, where no hull belongs: the wall itself keeps a hull out, so
    /// one found there was pushed through it.
    bool IsInland(Vec3 worldPoint) const;

    /// The island in whose land a point lies, found among the walls within `reach` of it; null on open water.
    static const ShoreCollider* LandAt(Vec3 worldPoint, float reach, LayerMask mask = AllLayers);

protected:
    void OnCreate() override;

private:
    void AddStretch(Vec2 from, Vec2 to, float radius);

    /// The centre line of each ring of wall, in the land's own space.
    std::vector<Outline> Walls;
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
