#pragma once

#include "engine/scene/Component.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

/// Builds the world and knows what lies where.
// PENDING: the world; until then no place has a locale.
class ChunkManager : public Component {
    REFLECTED(ChunkManager);

public:
    static inline Ref<ChunkManager> Current;

    E_WORLD_LOCALE GetLocaleByPosition(Vec3) const { return E_WORLD_LOCALE::NONE; }
};

} // namespace skerrow
