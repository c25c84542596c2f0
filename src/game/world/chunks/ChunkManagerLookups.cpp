/*
 * Answers questions about the world's layout: which locale a point lies in, which slot or island
 * is nearest, and which story giver bears an ID. Slots are read afresh from this object's children
 * on each call, while the locale volumes are kept after the first search that finds some. Static
 * lookups go through Current and give null while there is no manager. The registration methods at
 * the end maintain the lists of discoverables and story givers.
 */
#include "game/world/chunks/ChunkManager.h"

#include "engine/base/Lists.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/world/chunks/Island.h"
#include "game/world/map/DiscoveredData.h"
#include "game/world/volumes/IslandTrigger.h"
#include "game/world/volumes/WorldLocaleVolume.h"

namespace skerrow {
namespace {

constexpr float IslandReach = 10;

} // namespace

const std::vector<Ref<WorldLocaleVolume>>& ChunkManager::GetLocaleVolumes() const {
    // An empty result is not remembered, so the scene is searched again until volumes exist; after
    // that, volumes added later are not picked up.
    if (LocaleVolumes.empty())
        LocaleVolumes = Scene::FindAll<WorldLocaleVolume>();
    return LocaleVolumes;
}

E_WORLD_LOCALE ChunkManager::GetLocaleByPosition(Vec3 position) const {
    if (GetLocaleVolumes().empty())
        return E_WORLD_LOCALE::HUMAN;
    const auto distance = [&](const Ref<WorldLocaleVolume>& volume) {
        return DistanceTo(position, volume->GetClosestPoint(position));
    };
    // Compares the distance to each volume's closest point, so a position outside them all still
    // gets a locale. On a tie the earlier volume wins.
    return std::ranges::min(GetLocaleVolumes(), {}, distance)->Locale;
}

Vec3 ChunkManager::GetClosestPointOnBoime(E_WORLD_LOCALE locale, Vec3 origin) const {
    for (const Ref<WorldLocaleVolume>& volume : GetLocaleVolumes())
        if (volume->Locale == locale)
            return volume->GetClosestPoint(origin);
    // Without a volume of that locale the caller gets its own point back, not an error.
    return origin;
}

ChunkManager::SlotList ChunkManager::GetIslandTriggers() const {
    // The order of the children is also the order in which SpawnIslands fills the slots.
    SlotList slots;
    for (const SceneObject* child : Self().Children())
        if (IslandTrigger* slot = child->Get<IslandTrigger>())
            slots.push_back(slot);
    return slots;
}

ChunkManager::SlotList ChunkManager::GetIslandTriggers(E_ISLAND_MODIFIER modifier) const {
    SlotList slots = GetIslandTriggers();
    // Goes by the slot's present modifier, which PrepareSlots and CheckIfBossDefeated may change,
    // so the answer can differ before and after the islands are spawned.
    std::erase_if(slots, [&](const IslandTrigger* slot) { return slot->IslandModifier != modifier; });
    return slots;
}

Ref<IslandTrigger> ChunkManager::GetIslandTrigger(E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) const {
    for (const Ref<IslandTrigger>& slot : GetIslandTriggers(modifier))
        if (slot->IslandLocale == locale)
            return slot;
    return nullptr;
}

Ref<IslandTrigger> ChunkManager::GetStartIslandTrigger(E_WORLD_LOCALE locale) const {
    return GetIslandTrigger(locale, E_ISLAND_MODIFIER::START);
}

Ref<IslandTrigger> ChunkManager::NearestOf(const SlotList& slots, Vec3 center) {
    // std::ranges::min must not be given an empty range.
    if (slots.empty())
        return nullptr;
    return std::ranges::min(slots, {}, [&](const IslandTrigger* slot) { return DistanceTo(slot->Self(), center); });
}

Ref<IslandTrigger> ChunkManager::GetClosestIslandTrigger(Vec3 center) {
    return Current ? NearestOf(Current->GetIslandTriggers(), center) : nullptr;
}

Ref<IslandTrigger> ChunkManager::GetClosestIslandTrigger(const SceneObject* center) {
    return center ? GetClosestIslandTrigger(center->Position()) : nullptr;
}

Ref<Island> ChunkManager::GetClosestIsland(Vec3 center) {
    const Ref<IslandTrigger> slot = GetClosestIslandTrigger(center);
    // Looks into the nearest slot alone: if that one is empty the result is null, even when a slot
    // farther off holds an island.
    return slot ? TryGetComponentInChildren<Island>(slot->Self()) : nullptr;
}

Ref<Island> ChunkManager::GetClosestIsland(const SceneObject* center) {
    return center ? GetClosestIsland(center->Position()) : nullptr;
}

bool ChunkManager::IsPlayerInsideIslandTrigger(E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) const {
    return GameManager::IsPlayerAlive() &&
           std::ranges::any_of(GetIslandTriggers(modifier), [&](const IslandTrigger* slot) {
               // Measures from the slot's position and not from the shape of its trigger; a player
               // exactly 10 away still counts as inside.
               return slot->IslandLocale == locale &&
                      DistanceTo(slot->Self(), GameManager::GetPlayerPosition()) <= IslandReach;
           });
}

void ChunkManager::AddDiscoverable(IDiscoverable* discoverable) {
    if (discoverable && Discovered)
        Discovered->Add(*discoverable);
}

void ChunkManager::RemoveDiscoverable(IDiscoverable* discoverable) {
    // The entry is looked up by the object's present world position, not by its identity.
    if (discoverable && Discovered)
        Discovered->Remove(discoverable->WorldPosition());
}

void ChunkManager::AddStoryHut(StoryMissionGiver& giver) {
    // Adding the same giver twice leaves one entry.
    if (!Contains(StoryGivers, Ref(&giver)))
        StoryGivers.push_back(giver);
}

Ref<StoryMissionGiver> ChunkManager::GetStoryGiverByID(std::string_view id) const {
    // Entries may have become null, so both searches test for that. An unknown ID yields the first
    // HUMAN giver instead, so a caller cannot take a result as proof that the ID exists.
    const auto* found = FindIf(StoryGivers, [&](const StoryMissionGiver* giver) { return giver && giver->ID == id; });
    if (!found)
        found = FindIf(StoryGivers,
                       [](const StoryMissionGiver* giver) { return giver && giver->Locale == E_WORLD_LOCALE::HUMAN; });
    return found ? *found : nullptr;
}

} // namespace skerrow
