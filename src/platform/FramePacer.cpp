#include "platform/FramePacer.h"

#include "engine/base/Math.h"

#include <algorithm>

namespace skerrow {
namespace {

constexpr double Step = 1.0 / FramePacer::StepsPerSecond;

/// A frame may start this early, which leaves the exact beat to a display that refreshes at about the same rate.
constexpr double Lead = Step / 4;

int FewestSteps(int frameRate) {
    return Clamp(FramePacer::StepsPerSecond / std::max(frameRate, 1), 1, FramePacer::MostStepsPerFrame);
}

} // namespace

void FramePacer::Restart(double now) {
    Reached = now;
}

double FramePacer::TimeUntilFrame(double now, int frameRate) const {
    return std::max(Reached + FewestSteps(frameRate) * Step - Lead - now, 0.0);
}

float FramePacer::BeginFrame(double now, int frameRate) {
    // Only whole steps that are really owed are made up for, so a frame that is a little late changes nothing.
    const int owed = FloorToInt((now - Reached) / Step);
    const int steps = Clamp(owed, FewestSteps(frameRate), MostStepsPerFrame);
    Reached = owed > MostStepsPerFrame ? now : Reached + steps * Step;
    return static_cast<float>(steps) / StepsPerSecond;
}

} // namespace skerrow
