/*
 * Registers the component for reflection; its methods are defined in the header.
 */
#include "game/screens/shop/UIDabloonDragDropArea.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIDabloonDragDropArea, Component);

} // namespace skerrow
