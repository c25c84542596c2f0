/*
 * Keeps an arch's curve at unit height and puts the wanted height in the multiplier, with no
 * offset.
 */
#include "game/hud/CurveProperties.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(CurveProperties, FIELDS(HeightCurve, Multiplier, HeightOffset));

CurveProperties CurveProperties::Arch(float height) {
    CurveProperties arch;
    arch.HeightCurve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    arch.Multiplier = height;
    return arch;
}

} // namespace skerrow
