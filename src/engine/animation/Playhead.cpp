#include "engine/animation/Playhead.h"

namespace skerrow {

float Playhead::Phase() const {
    return Repeats() ? PhaseInPass(Passes, std::floor(Passes)) : static_cast<float>(std::clamp(Passes, 0.0, 1.0));
}

float Playhead::PhaseInPass(double passes, double pass) const {
    return static_cast<float>(IsReturnPass(pass) ? 1 - (passes - pass) : passes - pass);
}

bool Playhead::HasEnded(bool backwards) const {
    return !Repeats() && (backwards ? Passes <= 0 : Passes >= 1);
}

void Playhead::Rewrap(Playback wrap) {
    if (wrap != Wrap)
        Passes = Phase();
    Wrap = wrap;
}

void Playhead::Advance(float seconds, float length) {
    if (seconds != 0)
        Passes += length > 0 ? static_cast<double>(seconds) / length : std::copysign(1, seconds);
    // Frame times add up to a hair short of a length that is a whole number of frames.
    if (const double whole = std::round(Passes); std::abs(Passes - whole) < 1e-6)
        Passes = whole;
    if (!Repeats())
        Passes = std::clamp(Passes, 0.0, 1.0);
}

} // namespace skerrow
