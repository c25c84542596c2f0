/*
 * Registers the component for reflection under Component, with no fields listed.
 */
#include "game/menus/UIDabloonReward.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIDabloonReward, Component);

} // namespace skerrow
