/*
 * Registers InGameCamera for reflection as a Component, with no fields listed.
 */
#include "game/core/InGameCamera.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(InGameCamera, Component);

} // namespace skerrow
