/*
 * Runs a Catmull-Rom curve through the points and measures it once, in the constructor, as a table
 * of running lengths at 16 samples per span. Lookups turn a distance into a curve parameter
 * through that table. With fewer than two points the table stays empty, which the lookups test for
 * before they evaluate anything.
 */
#include "engine/animation/Spline.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace skerrow {

Spline::Spline(std::vector<Vec3> points, bool isClosed) : Points(std::move(points)), IsClosed(isClosed) {
    if (Points.size() < 2)
        return;
    // A closed line has one more span, from the last point to the first: four points give 64
    // steps, and 65 entries with the leading 0.
    const std::size_t spans = IsClosed ? Points.size() : Points.size() - 1;
    Distances.push_back(0);
    Vec3 previous = Points.front();
    for (std::size_t i = 1; i <= spans * SamplesPerSpan; ++i) {
        const Vec3 next = Evaluate(static_cast<float>(i) / SamplesPerSpan);
        Distances.push_back(Distances.back() + glm::distance(previous, next));
        previous = next;
    }
}

float Spline::DistanceOfPoint(std::size_t index) const {
    // Entry 16 * n belongs to point n. An index past the table counts as the end.
    return index * SamplesPerSpan < Distances.size() ? Distances[index * SamplesPerSpan] : Length();
}

Vec3 Spline::PositionAt(float distance) const {
    if (Distances.empty())
        return Points.empty() ? Vec3(0) : Points.front();
    return Evaluate(ParameterAt(distance));
}

Vec3 Spline::HeadingAt(float distance) const {
    constexpr float Nudge = 0.01f;
    if (Distances.empty())
        return Vec3(0);
    const float parameter = ParameterAt(distance);
    // Stepping beyond either end is fine, since `Point` supplies points there.
    return Evaluate(parameter + Nudge) - Evaluate(parameter - Nudge);
}

// An open line is continued straight on past its ends.
Vec3 Spline::Point(int index) const {
    const int count = static_cast<int>(Points.size());
    if (IsClosed)
        return Points[(index + count) % count];
    if (index < 0)
        return glm::mix(Points[0], Points[1], static_cast<float>(index));
    // At `index` == `count` the factor is 2, one whole step past the last point.
    if (index >= count)
        return glm::mix(Points[count - 2], Points[count - 1], static_cast<float>(index - count + 2));
    return Points[index];
}

Vec3 Spline::Evaluate(float parameter) const {
    const int span = static_cast<int>(std::floor(parameter));
    return glm::catmullRom(Point(span - 1), Point(span), Point(span + 1), Point(span + 2),
                           parameter - static_cast<float>(span));
}

float Spline::ParameterAt(float distance) const {
    // Leaving out the first and last entries keeps both `after - 1` and `after` inside the table
    // for any distance.
    const auto after = std::upper_bound(Distances.begin() + 1, Distances.end() - 1, distance);
    const float before = *(after - 1);
    // Points that coincide give steps of no length, which must not be divided by.
    const float fraction = *after > before ? std::clamp((distance - before) / (*after - before), 0.f, 1.f) : 0;
    // Halfway between samples 8 and 9 gives 8.5 / 16 = 0.53.
    return (static_cast<float>(after - 1 - Distances.begin()) + fraction) / SamplesPerSpan;
}

} // namespace skerrow
