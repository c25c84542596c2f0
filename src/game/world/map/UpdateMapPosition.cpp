#include "game/world/map/UpdateMapPosition.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UpdateMapPosition_BigMap, Component);
REFLECT(UpdateMapPosition_Minimap, Component);

} // namespace skerrow
