#include "game/world/chunks/ChunkManager.h"

#include "engine/base/Text.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/MissionManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/world/chunks/WorldDraws.h"
#include "game/world/map/Cartographer.h"
#include "game/world/pickups/CollectableCreatureSpawner.h"
#include "game/world/triggers/EnvironmentTriggers.h"
#include "game/world/volumes/ShopAccessVolume.h"

// Every draw from the seeded generator in this file, and its place in the order, is part of the saved worlds.
namespace skerrow {
namespace {

constexpr float HutCandidateAbove = 0.65f;
constexpr float ShopChance = 0.25f;
constexpr float CartographerChance = 0.25f;
constexpr float SightChance = 0.15f;
/// Between two shops, and between two cartographers.
constexpr float ServiceSpacing = 60;
constexpr float GiverSearchRadius = 5;

const Quat Unturned(1, 0, 0, 0);

/// Builds a shop or a hut that the seed has put in a locale in that locale's style; the palettes bear its name.
void DressForLocale(SceneObject& place, E_WORLD_LOCALE locale) {
    if (!IsRealLocale(locale))
        return;
    if (MeshRenderer* renderer = place.GetInChildren<MeshRenderer>(Inactive::Include))
        renderer->Palette = ToLower(EnumName(locale));
}

/// Orders the list by a key that is drawn for each element in turn.
template <class T>
void Shuffle(std::vector<T>& list, SubtractiveRandom& seeded) {
    std::multimap<int, T> keyed;
    for (const T& element : list)
        keyed.emplace(seeded.Next(), element);
    list.clear();
    for (const auto& [key, element] : keyed)
        list.push_back(element);
}

/// Notes the spot, unless it is too close to an earlier one.
bool TryClaim(std::vector<Vec3>& taken, Vec3 spot) {
    if (std::ranges::any_of(taken, [&](Vec3 other) { return DistanceTo(other, spot) <= ServiceSpacing; }))
        return false;
    taken.push_back(spot);
    return true;
}

} // namespace

Routine ChunkManager::SpawnMissionHuts() {
    SubtractiveRandom seeded(PlayerProfile::LoadedProfile->WorldSeed);
    std::vector<Ref<MissionGiver>> placeholders = Scene::FindAll<MissionGiver>();
    Shuffle(placeholders, seeded);

    std::vector<Vec3> candidates, shops, cartographers;
    for (const Ref<MissionGiver>& placeholder : placeholders) {
        const Vec3 spot = Flat(placeholder->Self().Position());
        const E_WORLD_LOCALE locale = GetLocaleByPosition(spot);
        if (seeded.NextDouble() > HutCandidateAbove)
            candidates.push_back(spot);
        else if (seeded.NextDouble() <= ShopChance && TryClaim(shops, spot)) {
            ShopAccessVolume& shop = SpawnCopy(*ShopTemplate, spot, Unturned, &Self());
            shop.Locale = locale;
            DressForLocale(*shop.ShopMeshTransform(), locale);
        } else if (seeded.NextDouble() <= CartographerChance && TryClaim(cartographers, spot))
            SpawnCopy(*CartographerTemplate, spot, Unturned, &Self());
        else if (!TryPlaceSight(spot))
            HutPositions.AddPosition(locale, spot);
        Destroy(placeholder->Self());
    }
    DestroyCloseMissionHuts(std::move(candidates), seeded);
    co_await NextFrame();
}

bool ChunkManager::TryPlaceSight(Vec3 spot) {
    const DrawingFrom draws(WorldStream(WorldDraw, E_WORLD_PASS::HUT_SIGHTS, spot));
    if (Random.Value() > SightChance)
        return false;
    SpawnCopy(*GetRandom(EnvironmentTriggers), spot, Unturned, &Self());
    return true;
}

// The index passes over some candidates, both after a lone one and after a hut.
void ChunkManager::DestroyCloseMissionHuts(std::vector<Vec3> candidates, SubtractiveRandom& seeded) {
    for (int i = 0; i < CountOf(candidates); ++i) {
        const Vec3 spot = candidates[i];
        candidates.erase(candidates.begin() + i);
        if (std::erase_if(candidates, [&](Vec3 other) { return DistanceTo(spot, other) <= HutClusterDistance; }) == 0)
            continue;
        Shuffle(candidates, seeded);
        PlaceMissionHut(*MissionHutTemplates.at(seeded.Next(CountOf(MissionHutTemplates))), spot);
        i = 0;
    }
}

void ChunkManager::PlaceMissionHut(const MissionGiver& kind, Vec3 position) {
    MissionGiver& hut = SpawnCopy(kind, position, Unturned, &Self());
    hut.Locale = GetLocaleByPosition(position);
    DressForLocale(hut.Self(), hut.Locale);
    MissionGiver::Register(hut);
    SpawnCopy(*MissionHutCreatureSpawnerTemplate, position, Unturned, hut.Self().Parent());
}

// A ship that spawns inside a hut's trigger does so before the missions listen for it.
void ChunkManager::CheckIfNearGiverOnSpawn() {
    if (!GameManager::GetPlayer())
        return;
    const Vec3 ship = GameManager::GetPlayerPosition();
    for (const Collider* collider : Physics::OverlapSphere(ship, GiverSearchRadius, MISSION_HUT_LAYER_MASK))
        if (collider->IsTrigger && collider->AttachedBody() && collider->WorldBounds().Contains(ship))
            if (MissionGiver* giver = collider->AttachedBody()->Self().GetInParents<MissionGiver>())
                MissionManager::OnGiverReached.Raise(*giver);
}

} // namespace skerrow
