/*
 * Registers the cost record with reflection, exposing its gold and goods.
 */
#include "game/progression/StructureCost.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT_RECORD(StructureCost, FIELDS(Gold, Goods));

} // namespace skerrow
