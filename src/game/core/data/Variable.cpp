/*
 * Registers the three concrete variable assets for reflection, each with its single Value.
 */
#include "game/core/data/Variable.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(FloatVariable, Asset, FIELDS(Value));
REFLECT(IntVariable, Asset, FIELDS(Value));
REFLECT(StringVariable, Asset, FIELDS(Value));

} // namespace skerrow
