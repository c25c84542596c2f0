#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/TypeInfo.h"

namespace skerrow {

/// How a title is bent.
struct CurveProperties {
    RECORD(CurveProperties);

    /// A letter's height by its place in the text, from 0 at the left edge to 1 at the right.
    Curve HeightCurve;
    float Multiplier = 0;
    float HeightOffset = 0;

    /// Rises to this height in the middle of the text and falls again.
    static CurveProperties Arch(float height);
};

} // namespace skerrow
