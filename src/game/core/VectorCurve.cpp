/*
 * Registers VectorCurve as a reflected record with fields X, Y and Z.
 */
#include "game/core/VectorCurve.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(VectorCurve, FIELDS(X, Y, Z));

} // namespace skerrow
