/*
 * Evaluates curves and gradients through one search: Sample finds the keys on either side of a
 * time and hands them to a blend, Hermite for curves and Lerp for colours. Linear takes its
 * tangents from the slopes between points, and Smooth starts from those and evens them out.
 */
#include "engine/base/Curve.h"

#include <algorithm>

namespace skerrow {
namespace {

float Slope(Vec2 from, Vec2 to) {
    // Points that share an x get an infinite slope, which Hermite turns into a step.
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : INFINITY;
}

template <class Key, class Blend>
auto Sample(const std::vector<Key>& keys, float time, Blend blend) {
    // The first key later than the time, so the gap divided by below is never zero, and of keys
    // sharing a time the last counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (next == keys.begin())
        return next->Value;
    const Key& previous = next[-1];
    if (next == keys.end())
        return previous.Value;
    return blend(previous, *next, (time - previous.Time) / (next->Time - previous.Time));
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float t) {
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent))
        return from.Value;
    const float bend = (from.OutTangent * (1 - t) - to.InTangent * t) * t * (1 - t);
    return SmoothStep(from.Value, to.Value, t) + bend * (to.Time - from.Time);
}

} // namespace

Curve Curve::Linear(const std::vector<Vec2>& points) {
    Curve curve;
    for (size_t i = 0; i < points.size(); ++i)
        curve.Keys.push_back({points[i].x, points[i].y, i > 0 ? Slope(points[i - 1], points[i]) : 0,
                              i + 1 < points.size() ? Slope(points[i], points[i + 1]) : 0});
    return curve;
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (Key& key : curve.Keys) {
        // The harmonic mean of the two slopes never overshoots a neighbouring key.
        const bool monotonic = key.InTangent * key.OutTangent > 0;
        // Slopes 1 and 3 give 2 / (1 + 1/3) = 1.5.
        key.InTangent = key.OutTangent = monotonic ? 2 / (1 / key.InTangent + 1 / key.OutTangent) : 0;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    return Keys.empty() ? 0 : Sample(Keys, time, Hermite);
}

Color Gradient::Evaluate(float time) const {
    if (Keys.empty())
        return Color::White;
    return Sample(Keys, time, [](const Key& from, const Key& to, float t) { return Lerp(from.Value, to.Value, t); });
}

} // namespace skerrow
