/*
 * Shapes a tween's progress with one closed formula per easing and keeps no state.
 */
#include "engine/animation/Easing.h"

#include "engine/base/Math.h"

namespace skerrow {

float Eased(Easing easing, float t) {
    const float left = 1 - t;
    switch (easing) {
    case Easing::Linear: return t;
    case Easing::In: return t * t;
    case Easing::Out: return 1 - left * left;
    case Easing::InOut: return t * t * (3 - 2 * t);
    case Easing::Overshoot: {
        constexpr float TenPercentPast = 1.70158f;
        // Passes 1 once `left` drops below 1.70158 * t, from about t = 0.37, then comes back to 1.
        return 1 - left * left * (left - TenPercentPast * t);
    }
    case Easing::Bounce: {
        constexpr float HalfTurns = 3.5f;
        // The cosine is zero where t * t is 1/7, 3/7, 5/7 and 1, and there the value touches 1.
        return 1 - left * std::abs(std::cos(t * t * HalfTurns * Pi)) * (1 - t * t);
    }
    }
    return t;
}

} // namespace skerrow
