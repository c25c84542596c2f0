/*
 * Registers the three-axis curve as a record and builds the default projectile path once, on first
 * use.
 */
#include "game/core/data/VectorCurve.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(VectorCurve, FIELDS(X, Y, Z));

const VectorCurve& VectorCurve::DefaultProjectileTrajectory() {
    static const Curve level{{{0, 1}, {1, 1}}};
    static const VectorCurve trajectory{level, Curve{{{0, 1}, {0.5f, 3}, {1, 1}}}, level};
    return trajectory;
}

} // namespace skerrow
