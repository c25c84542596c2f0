#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace skerrow {

/// A function of time through keys with tangents. It holds its end values outside them, and is 0 without keys.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        /// Slopes on either side of the key. An infinite one makes a step.
        float InTangent = 0;
        float OutTangent = 0;
    };

    /// In order of time.
    std::vector<Key> Keys;

    static Curve Constant(float value) { return {{{0, value}}}; }
    /// Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    /// A rounded path through the points that is level at both ends and at every peak.
    static Curve Smooth(const std::vector<Vec2>& points);

    float Evaluate(float time) const;
    float EndTime() const { return Keys.empty() ? 0 : Keys.back().Time; }
};

/// Colours blended along 0..1; white without keys.
struct Gradient {
    struct Key {
        float Time = 0;
        Color Value;
    };

    /// In order of time.
    std::vector<Key> Keys;

    Color Evaluate(float time) const;
};

} // namespace skerrow
