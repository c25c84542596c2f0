#pragma once

#include "engine/base/Math.h"

#include <array>
#include <cstdint>

namespace skerrow {

/// What one camera sees at one moment.
struct View {
    Mat4 WorldToClip{1};
    Vec3 Position{0};
    Vec3 Right{1, 0, 0};
    Vec3 Up{0, 1, 0};
    Vec3 Forward{0, 0, 1};
    bool Orthographic = false;
    std::uint32_t CullingMask = ~0u;
    /// Of the screen or of the camera's target.
    Vec2 PixelSize{1};
    /// The frustum's six planes, with unit normals that point inwards.
    std::array<Vec4, 6> Planes{};

    static View Looking(Vec3 position, Quat rotation, const Mat4& projection);

    bool Shows(int layer) const { return (CullingMask >> layer & 1u) != 0; }
    bool Sees(const Bounds& worldBounds) const;
    bool Sees(Vec3 centre, float radius) const;
};

} // namespace skerrow
