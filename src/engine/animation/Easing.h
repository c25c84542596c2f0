#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

/// How a tween spreads its change over its time. `Overshoot` and `Bounce` act at the end.
ENUM(Easing, Linear, In, Out, InOut, Overshoot, Bounce);

/// Maps 0 to 0 and 1 to 1.
float Eased(Easing easing, float t);

} // namespace skerrow
