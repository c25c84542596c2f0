#pragma once

#include "engine/base/Math.h"

namespace skerrow {

class SceneObject;

/// Turns points of the world into positions among the children of a HUD object, as the game camera sees them now.
class SeaProjection {
public:
    explicit SeaProjection(const SceneObject& container);

    /// Raised by that many interface units.
    Vec3 Of(Vec3 worldPoint, float raisedBy = 0) const;

private:
    Mat4 WorldToClip{1};
    Vec2 ScreenCentre{0};
    Vec2 HalfScreen{0};
};

} // namespace skerrow
