/*
 * Finds places and people in the world: the nearest healing station, the nearest shop of a locale,
 * and story givers by id. The first two search the scene anew on each call, while story givers
 * come from the current chunk manager. A search that finds nothing returns null, so callers must
 * check the result.
 */
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Places.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/volumes/RepairAccessVolume.h"
#include "game/world/volumes/ShopAccessVolume.h"

namespace skerrow::BrinkoStatics {

Ref<SceneObject> FindClosestHealingStation() {
    std::vector<Ref<SceneObject>> stations;
    // A shop without a ShopTransform is left out, as the distance below reads the position of each
    // station.
    for (const Ref<ShopAccessVolume>& shop : Scene::FindAll<ShopAccessVolume>())
        if (shop->ShopTransform)
            stations.push_back(shop->ShopTransform);
    for (const Ref<RepairAccessVolume>& dock : Scene::FindAll<RepairAccessVolume>())
        stations.push_back(dock->Self());
    // std::ranges::min must not be given an empty range.
    if (stations.empty())
        return nullptr;

    const Vec3 ship = GameManager::GetPlayerPosition();
    // Squared distances give the same order without a square root. On a tie the first in the list
    // wins, so a shop comes before a dock.
    return std::ranges::min(stations, {},
                            [&](const Ref<SceneObject>& station) { return SqrDistance(ship, station->Position()); });
}

Ref<SceneObject> FindShopByLocale(E_WORLD_LOCALE locale, Vec3 source) {
    std::vector<Ref<ShopAccessVolume>> shops = Scene::FindAll<ShopAccessVolume>();
    std::erase_if(shops, [&](const Ref<ShopAccessVolume>& shop) { return shop->Locale != locale; });
    if (shops.empty())
        return nullptr;
    const auto distance = [&](const Ref<ShopAccessVolume>& shop) { return DistanceTo(source, shop->Self()); };
    // Distance is measured to the access volume, but its ShopTransform is what comes back.
    return std::ranges::min(shops, {}, distance)->ShopTransform;
}

Ref<StoryMissionGiver> FindStoryMissionGiver(std::string_view storyGiverId) {
    // A missing chunk manager and an unknown id end alike, with the error and null.
    if (ChunkManager::Current)
        if (const Ref<StoryMissionGiver> giver = ChunkManager::Current->GetStoryGiverByID(storyGiverId))
            return giver;
    // "shop" even for a story giver: the line reads as it always has, so that searches of old logs still find it.
    Log::Error("Couldn't find shop with id: {}", storyGiverId);
    return nullptr;
}

Ref<StoryMissionGiver> FindOrcStoryGiver() {
    // This and the finders below differ only in the id they pass on.
    return FindStoryMissionGiver("npc_orc");
}

Ref<StoryMissionGiver> FindHumanStoryGiver() {
    return FindStoryMissionGiver("npc_human");
}

Ref<StoryMissionGiver> FindElfStoryGiver() {
    return FindStoryMissionGiver("npc_elf");
}

Ref<StoryMissionGiver> FindDwarfStoryGiver() {
    return FindStoryMissionGiver("npc_dwarf");
}

Ref<StoryMissionGiver> FindVikingStoryGiver() {
    return FindStoryMissionGiver("npc_viking");
}

Ref<StoryMissionGiver> FindNorthStoryGiver() {
    return FindStoryMissionGiver("npc_north");
}

Ref<StoryMissionGiver> FindSouthStoryGiver() {
    return FindStoryMissionGiver("npc_south");
}

Ref<StoryMissionGiver> FindEastStoryGiver() {
    return FindStoryMissionGiver("npc_east");
}

Ref<StoryMissionGiver> FindWestStoryGiver() {
    return FindStoryMissionGiver("npc_west");
}

} // namespace skerrow::BrinkoStatics
