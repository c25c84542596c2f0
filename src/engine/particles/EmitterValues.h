#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <vector>

namespace skerrow {

class DataNode;

/// A number that each particle draws for itself. Content writes `0.5` or `[0.4, 0.6]`.
struct Spread {
    float Min = 0;
    float Max = 0;

    constexpr Spread(float value = 0) : Min(value), Max(value) {}
    constexpr Spread(float min, float max) : Min(min), Max(max) {}

    constexpr float At(float fraction) const { return LerpUnclamped(Min, Max, fraction); }
    bool operator==(const Spread&) const = default;
};

/// Particles let out together, Cycles times. Content writes `12` or `{Time: 0.1, Count: 3, Cycles: 4, Interval: 0.2}`.
struct Burst {
    float Time = 0;
    int Count = 0;
    int Cycles = 1;
    float Interval = 0.1f;

    float TimeOfCycle(int cycle) const { return Time + static_cast<float>(cycle) * std::max(Interval, 0.f); }
    /// How many cycles are due before the moment.
    int CyclesBefore(float time) const;
};

void ReadValue(const DataNode& node, Spread& value);
void ReadValue(const DataNode& node, Burst& value);

/// Reads values that are spaced evenly over a life, joined by straight lines.
template <class T>
T SampleOverLife(const std::vector<T>& values, float fraction, T whenEmpty) {
    if (values.size() < 2)
        return values.empty() ? whenEmpty : values.front();
    const float place = Clamp01(fraction) * static_cast<float>(values.size() - 1);
    const std::size_t left = std::min(static_cast<std::size_t>(place), values.size() - 2);
    return LerpUnclamped(values[left], values[left + 1], place - static_cast<float>(left));
}

} // namespace skerrow
