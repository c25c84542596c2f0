/*
 * Finds the keys on either side of a phase and blends them as `Between` says, with tangents from
 * `SlopeAt` for the smooth shape. The search relies on the keys being sorted by phase.
 */
#include "engine/animation/Keys.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>

namespace skerrow {

Vec4 Keys::At(float phase, bool isLoop) const {
    const auto next = std::ranges::upper_bound(List, phase, {}, &Key::Phase);
    if (next == List.begin())
        return next->Value;
    const Key& last = *(next - 1);
    if (next == List.end() || Between == Shape::Step)
        return last.Value;

    // Above zero, since `next` lies strictly after `phase` and `last` does not.
    const float span = next->Phase - last.Phase;
    const float t = (phase - last.Phase) / span;
    if (Between == Shape::Linear)
        return glm::mix(last.Value, next->Value, t);
    const auto index = static_cast<std::size_t>(next - List.begin());
    // Slopes are per unit of phase but Hermite tangents per unit of `t`, hence the factor `span`.
    return glm::hermite(last.Value, SlopeAt(index - 1, isLoop) * span, next->Value, SlopeAt(index, isLoop) * span, t);
}

// The harmonic mean of the slopes on either side keeps the curve between its keys.
Vec4 Keys::SlopeAt(std::size_t index, bool isLoop) const {
    const std::size_t last = List.size() - 1;
    // Only keys at both 0 and 1 let the last span lead into the first.
    const bool hasSeam = isLoop && List.front().Phase == 0 && List.back().Phase == 1;
    if ((index == 0 || index == last) && !hasSeam)
        return Vec4(0);

    const auto slopeOfSpan = [&](std::size_t span) {
        return (List[span + 1].Value - List[span].Value) / (List[span + 1].Phase - List[span].Phase);
    };
    const Vec4 before = slopeOfSpan(index == 0 ? last - 1 : index - 1);
    const Vec4 after = slopeOfSpan(index == last ? 0 : index);
    Vec4 slope(0);
    // Slopes of 1 and 3 give 1.5. Opposite signs or a zero leave 0, which flattens a peak and
    // avoids dividing by 0.
    for (int i = 0; i < 4; ++i)
        if (before[i] * after[i] > 0)
            slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    return slope;
}

} // namespace skerrow
