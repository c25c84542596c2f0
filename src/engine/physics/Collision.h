#pragma once

#include "engine/base/Math.h"

#include <span>

namespace skerrow {

class Collider;

struct ContactPoint {
    Vec3 Point;
    Vec3 Normal; ///< From the other collider towards the receiver's own.
};

/// Two solid colliders in touch, as one of them sees it. Valid only during the call it is passed to.
struct Collision {
    Collider& Own;
    Collider& Other;
    /// The other side's velocity less the receiver's, before they met.
    Vec3 RelativeVelocity;
    /// Never empty.
    std::span<const ContactPoint> Contacts;
};

} // namespace skerrow
