#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace skerrow {

/// A path through time, with one curve for each axis.
struct VectorCurve {
    RECORD(VectorCurve);

    Curve X = Curve::Constant(1);
    Curve Y = Curve::Constant(1);
    Curve Z = Curve::Constant(1);

    /// Its y rises from 1 to 3 and falls back within one second.
    static const VectorCurve& DefaultProjectileTrajectory();

    Vec3 Evaluate(float time) const { return {X.Evaluate(time), Y.Evaluate(time), Z.Evaluate(time)}; }
    float GetMaxTime() const { return std::max({X.EndTime(), Y.EndTime(), Z.EndTime()}); }
};

} // namespace skerrow
