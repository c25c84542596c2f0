#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace skerrow {

/// A smooth line through points, addressed by the distance along it.
class Spline {
public:
    Spline() = default;
    Spline(std::vector<Vec3> points, bool isClosed);

    float Length() const { return Distances.empty() ? 0 : Distances.back(); }
    float DistanceOfPoint(std::size_t index) const;
    Vec3 PositionAt(float distance) const;
    /// Not of unit length.
    Vec3 HeadingAt(float distance) const;

private:
    static constexpr std::size_t SamplesPerSpan = 16;

    Vec3 Point(int index) const;
    /// The parameter is n at point n.
    Vec3 Evaluate(float parameter) const;
    float ParameterAt(float distance) const;

    std::vector<Vec3> Points;
    bool IsClosed = false;
    std::vector<float> Distances;
};

} // namespace skerrow
