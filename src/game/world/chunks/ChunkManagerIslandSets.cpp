/*
 * Decides which island templates the world may use and picks one for a given place.
 * ChooseIslandSets loads the lists by player level and has to run before the pickers, which filter
 * them by exact locale and modifier. From level 10 on, a draw may send an ordinary request to the
 * easier list of the band below. When no candidate is left, the pick falls back on the main list,
 * and it is null if that has no match either.
 */
#include "game/world/chunks/ChunkManager.h"

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/data/RandomFromCurve.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/profile/PlayerProfile.h"
#include "game/world/chunks/Island.h"

namespace skerrow {
namespace {

using IslandList = ChunkManager::IslandList;

constexpr int LevelsPerBand = 10;
constexpr int LastBand = 30;
constexpr int LevelWithoutProfile = 10;
constexpr int MostNeighbours = 50;

/// Bands go by the level that ends them: 10, 20 or 30.
int BandOf(int level) {
    // Level 9 gives 10, level 10 already gives 20, and level 35 gives 40 before the clamp brings
    // it down to 30.
    return Clamp((level / LevelsPerBand + 1) * LevelsPerBand, LevelsPerBand, LastBand);
}

/// The home waters grow harder level by level through the first band, and after it are a place to rest.
int HumanFolderOf(int level) {
    // Levels 3 and 4 share folder 2, levels 5 to 9 open the folder of their own number, and level
    // 10 returns to folder 1.
    if (level <= 2 || level >= LevelsPerBand)
        return 1;
    return level <= 4 ? 2 : level;
}

IslandList LoadLevelFolder(int number) {
    return Resources::LoadAll<Island>(fmt::format("Islands/Lv{0}/", number));
}

IslandList Joined(IslandList first, const IslandList& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

IslandList ByLocale(IslandList islands) {
    // The sort is stable, so islands of one locale keep their load order, and with it the one that
    // PickIsland finds at the front of its fallback.
    std::ranges::stable_sort(islands, {}, [](const Island* island) { return island->IslandLocale; });
    return islands;
}

IslandList WithoutBosses(IslandList islands) {
    std::erase_if(islands, [](const Island* island) { return IsBossIslandModifier(island->IslandModifier); });
    return islands;
}

IslandList Fitting(IslandList islands, E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) {
    std::erase_if(islands, [&](const Island* island) {
        return island->IslandLocale != locale || island->IslandModifier != modifier;
    });
    return islands;
}

} // namespace

void ChunkManager::ChooseIslandSets() {
    const int level = PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerLevel : LevelWithoutProfile;
    const IslandList story =
        Joined(Resources::LoadAll<Island>("Islands/Missions"), Resources::LoadAll<Island>("Islands/PortalIslands"));
    // Bosses are stripped from the whole list here; TryPopulateBosses later puts back a lair for
    // the bosses still to be beaten.
    IslandTemplates = ByLocale(WithoutBosses(Joined(LoadLevelFolder(BandOf(level)), story)));
    // The easy list comes from one band lower: level 25 plays in band 30 and gets folder 20. Below
    // level 10 there is no lower band to load.
    if (level >= LevelsPerBand)
        EasyIslandTemplates = ByLocale(WithoutBosses(LoadLevelFolder(BandOf(level) - LevelsPerBand)));
    TryAddLowLevelIslands(level);
    TryPopulateBosses();
}

void ChunkManager::TryAddLowLevelIslands(int level) {
    // The band's own HUMAN islands have to go first, or they would be drawn alongside the gentler
    // ones that replace them. This runs before the bosses are added, so the sweep cannot remove a
    // lair.
    std::erase_if(IslandTemplates, [](const Island* island) { return island->IslandLocale == E_WORLD_LOCALE::HUMAN; });
    IslandTemplates = Joined(IslandTemplates, ByLocale(LoadLevelFolder(HumanFolderOf(level))));
}

void ChunkManager::TryPopulateBosses() {
    // A lowest undefeated level of 0 or less adds no lair for that boss.
    for (const E_BOSS_TYPE boss : EnumValues<E_BOSS_TYPE>())
        if (const int bossLevel = PlayerProfile::LoadedProfile->GetLowestUndefeatedBossLevel(boss); bossLevel > 0)
            PopulateBossIslands(BrinkoStatics::BossTypeToIslandModifier(boss), bossLevel);
}

void ChunkManager::PopulateBossIslands(E_ISLAND_MODIFIER modifier, int bossLevel) {
    // The folder follows the boss's level, not the player's.
    const IslandList folder = LoadLevelFolder(BandOf(bossLevel));
    if (const auto* lair = FindIf(folder, [&](const Island* island) { return island->IslandModifier == modifier; }))
        IslandTemplates.push_back(*lair);
    else
        Log::Error("Couldn't find {0} at level {1}!", modifier, BandOf(bossLevel));
}

IslandList ChunkManager::GetRandomIslandsFromBiome(E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) const {
    const int level = PlayerProfile::LoadedProfile ? PlayerProfile::LoadedProfile->PlayerLevel : 0;
    // Level 13 is in band 20, which starts at 10, so it is 3 levels in and the curve is given 1 -
    // 0.3 = 0.7. The value falls as the player nears the end of the band.
    const int levelsIntoBand = level - (BandOf(level) - LevelsPerBand);
    // The random value is drawn last and just when the other tests hold, so reordering them would
    // shift the draws that follow.
    const bool easy = level >= LevelsPerBand && IsRealLocale(locale) && modifier == E_ISLAND_MODIFIER::NONE &&
                      !EasyIslandTemplates.empty() &&
                      DifficultyCurve->Success(1 - static_cast<float>(levelsIntoBand) / LevelsPerBand, Random.Value());
    return Fitting(easy ? EasyIslandTemplates : IslandTemplates, locale, modifier);
}

Ref<Island> ChunkManager::GetRandomIslandFromBiome(E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) const {
    return PickIsland(GetRandomIslandsFromBiome(locale, modifier), locale, modifier);
}

Ref<Island> ChunkManager::GetRandomIslandFromBiome(Vec3 position, E_WORLD_LOCALE locale,
                                                   E_ISLAND_MODIFIER modifier) const {
    IslandList candidates = GetRandomIslandsFromBiome(locale, modifier);
    if (modifier == E_ISLAND_MODIFIER::NONE)
        for (const Island* neighbour : GetNeighbors(position))
            std::erase_if(candidates, [&](const Island* candidate) {
                // Matches on a part of the name, so text added to a placed island's name does no
                // harm; but Reef also drops out beside a Reef2.
                return ToLowerContains(neighbour->Self().Name, candidate->Self().Name);
            });
    return PickIsland(candidates, locale, modifier);
}

Ref<Island> ChunkManager::PickIsland(const IslandList& candidates, E_WORLD_LOCALE locale,
                                     E_ISLAND_MODIFIER modifier) const {
    if (!candidates.empty())
        return GetRandom(candidates);
    // Neither the easy list nor the neighbour filter counts here: a repeated island is preferred
    // to an empty slot. The first match is taken without a draw.
    const IslandList fallback = Fitting(IslandTemplates, locale, modifier);
    return fallback.empty() ? nullptr : fallback.front();
}

IslandList ChunkManager::GetNeighbors(Vec3 position) {
    IslandList neighbours;
    // Slots that have not been filled yet hold no island and are passed over, so the result
    // depends on how far SpawnIslands has come. One island can be reached through several
    // colliders, hence the check for duplicates.
    for (Collider* slot :
         Physics::OverlapSphere(position, NeighbourDistance, ISLAND_TRIGGER_LAYER_MASK, MostNeighbours))
        if (const Ref<Island> island = TryGetComponentInChildren<Island>(slot->Self()))
            if (island->IslandModifier == E_ISLAND_MODIFIER::NONE && !Contains(neighbours, island))
                neighbours.push_back(island);
    return neighbours;
}

} // namespace skerrow
