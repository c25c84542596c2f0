#include "game/world/ChunkManager.h"
#include "game/world/ShopAccessVolume.h"

// PENDING: delete this file once the world defines these.
namespace skerrow {

[[gnu::weak]] void ShopAccessVolume::RemoveSpecialItem(const std::string&) {}
[[gnu::weak]] bool ChunkManager::IsPlayerInsideIslandTrigger(E_WORLD_LOCALE, E_ISLAND_MODIFIER) const {
    return false;
}

} // namespace skerrow
