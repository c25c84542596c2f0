/*
 * Reads the emitter's number types from content nodes, where a burst is either a bare count or a
 * map, and counts the burst cycles due before a moment.
 */
#include "engine/particles/EmitterValues.h"

#include "engine/assets/DataNode.h"

namespace skerrow {

int Burst::CyclesBefore(float time) const {
    if (time <= Time || Cycles <= 0)
        return 0;
    // With Time 0, Interval 0.2 and Cycles 4, time 0.3 gives CeilToInt(1.5) = 2, the cycles at 0
    // and 0.2. Without an interval all cycles fall due together.
    return Interval > 0 ? std::min(Cycles, CeilToInt((time - Time) / Interval)) : Cycles;
}

void ReadValue(const DataNode& node, Spread& value) {
    const auto ends = node.As<Vec2>();
    value = {ends.x, ends.y};
}

void ReadValue(const DataNode& node, Burst& value) {
    if (node.IsScalar()) {
        value = {.Count = node.As<int>()};
        return;
    }
    node.AllowOnly({"Time", "Count", "Cycles", "Interval"});
    value = {.Time = node.ValueOr("Time", value.Time),
             .Count = node.Require("Count").As<int>(),
             .Cycles = node.ValueOr("Cycles", value.Cycles),
             .Interval = node.ValueOr("Interval", value.Interval)};
}

} // namespace skerrow
