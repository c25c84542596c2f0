#include "game/world/ChunkManager.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(ChunkManager, Component);

} // namespace skerrow
