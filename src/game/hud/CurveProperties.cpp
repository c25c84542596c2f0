#include "game/hud/CurveProperties.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(CurveProperties, FIELDS(HeightCurve, Multiplier, HeightOffset));

} // namespace skerrow
