#include "game/world/ChunkManager.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(ChunkManager, Component);

// PENDING: the world; until then no place has a locale.
E_WORLD_LOCALE ChunkManager::GetLocaleByPosition(Vec3) const {
    return E_WORLD_LOCALE::NONE;
}

} // namespace skerrow
