/*
 * Offers its own position, brought to water level, to the current ChunkManager on the first frame,
 * and does nothing when there is none.
 */
#include "game/world/chunks/SpareHutPlace.h"

#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {

REFLECT(SpareHutPlace, Component);

void SpareHutPlace::OnFirstFrame() {
    if (const Ref<ChunkManager> world = ChunkManager::Current) {
        const Vec3 place = Flat(Self().Position());
        world->GiveHutPosition(world->GetLocaleByPosition(place), place);
    }
}

} // namespace skerrow
