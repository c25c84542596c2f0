/*
 * Registers StructureAnimation with the scene's reflection as a plain Component.
 */
#include "game/progression/structures/StructureAnimation.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(StructureAnimation, Component);

} // namespace skerrow
