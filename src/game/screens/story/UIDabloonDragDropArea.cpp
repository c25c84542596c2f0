#include "game/screens/story/UIDabloonDragDropArea.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UIDabloonDragDropArea, Component);

} // namespace skerrow
