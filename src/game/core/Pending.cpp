/*
 * Supplies weak definitions that do nothing or return empty values, so that callers link without
 * the real ones. The linker prefers a strong definition with the same signature wherever one is
 * present.
 */
#include "engine/scene/Reflect.h"
#include "game/hud/BrinkoMessage.h"
#include "game/hud/PlayerHealthContainer.h"
#include "game/world/ChunkManager.h"
#include "game/world/EntityActivationTrigger.h"
#include "game/world/IslandTrigger.h"
#include "game/world/ShopAccessVolume.h"

// PENDING: the HUD's and the world's own definitions take the place of these.
namespace skerrow {

[[gnu::weak]] void PlayerHealthContainer::Init() {}
[[gnu::weak]] void BrinkoMessage::QueueMessage(std::string, std::string, E_MESSAGE_TYPE, float, E_MESSAGE_ANIM_TYPE,
                                               Callback<>) {}
[[gnu::weak]] Routine ChunkManager::BuildWorld() {
    return {};
}
[[gnu::weak]] Routine ChunkManager::CheckForPlayerTeleport() {
    return {};
}
[[gnu::weak]] Routine ChunkManager::TracePlayer() {
    return {};
}
[[gnu::weak]] Routine ChunkManager::UnloadAssets() {
    return {};
}
// Borrows Component's type information, so through this definition the class cannot be told apart
// from Component.
[[gnu::weak]] const TypeInfo& IslandTrigger::StaticType() {
    return Component::StaticType();
}
// Gives the same empty point whatever the argument, without looking at the bounds.
[[gnu::weak]] Vec3 ShopSpawnVolume::FindEmptyPointInBounds(float) const {
    return {};
}
[[gnu::weak]] const TypeInfo& EntityActivationTrigger::StaticType() {
    return Component::StaticType();
}

} // namespace skerrow
