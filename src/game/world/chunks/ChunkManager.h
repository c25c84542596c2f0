#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Component.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/items/ItemEnums.h"
#include "game/world/WorldLocale.h"
#include "game/world/chunks/EmptyPositionData.h"
#include "game/world/chunks/IslandModifier.h"

namespace skerrow {

class BrinkoAIEntity;
class CaptureZone;
class Cartographer;
class CollectableCreatureSpawner;
class DiscoveredData;
class EnvironmentTrigger;
class IDiscoverable;
class Island;
class IslandTrigger;
class MissionGiver;
class RandomBoolFromCurve;
class RepairAccessVolume;
class Screen_Loading;
class ShopAccessVolume;
class StoryMissionGiver;
class SubtractiveRandom;
class WorldLocaleVolume;

/// Builds the world once for each run, by filling the island slots below it, and then knows what lies where. Islands
/// differ from run to run; building sites, huts, shops and cartographers follow the profile's WorldSeed. Each slot
/// draws from a stream of its own (see WorldDraws.h). Distances are flat. See docs/world.md.
class ChunkManager : public Component {
    REFLECTED(ChunkManager);

public:
    using IslandList = std::vector<Ref<Island>>;
    using SlotList = std::vector<Ref<IslandTrigger>>;

    static constexpr int MAX_WAYPOINTS = 16;
    /// Slots this close count as neighbours.
    static constexpr float NeighbourDistance = 35;
    /// A hut needs another candidate this close, and then takes its place.
    static constexpr float HutClusterDistance = 30;

    static inline Ref<ChunkManager> Current;
    /// Where the ship has been, newest first, a point every two seconds. Never empty.
    static inline std::vector<Vec3> PlayerPath = Resettable(PlayerPath, {Vec3(0)});

    std::vector<Ref<MissionGiver>> MissionHutTemplates;
    Ref<CollectableCreatureSpawner> MissionHutCreatureSpawnerTemplate;
    Ref<ShopAccessVolume> ShopTemplate;
    Ref<Cartographer> CartographerTemplate;
    std::vector<Ref<EnvironmentTrigger>> EnvironmentTriggers;
    Ref<BrinkoAIEntity> KeyShip;
    Ref<RepairAccessVolume> SmallRepairShip;
    Ref<RepairAccessVolume> MediumRepairShip;
    Ref<RepairAccessVolume> LargeRepairShip;
    Ref<SceneObject> EmptyStructureTemplate;
    Ref<SceneObject> TutorialStructureTemplate;
    /// The chance of an island from the band below: read at 1 on a band's first level, and at 0 ten levels later.
    Ref<RandomBoolFromCurve> DifficultyCurve;

    IslandList IslandTemplates;
    /// Empty below level 10.
    IslandList EasyIslandTemplates;
    /// Leaving it wraps the ship round.
    Bounds WorldBounds{};
    /// The locales and a margin; beyond it lies black water.
    Bounds WaterBounds{};
    EmptyPositionData HutPositions;
    std::vector<Ref<StoryMissionGiver>> StoryGivers;
    /// Empty until the ship has spawned.
    std::shared_ptr<DiscoveredData> Discovered;
    Ref<Screen_Loading> LoadingScreen;
    // The ship's place in the box last tested, from 0 to 1.
    float PlayerMapPositionX = 0;
    float PlayerMapPositionZ = 0;
    bool DidExitWater = false;
    bool DidEnterWater = true;

    /// Ends once the ship is at sea and the loading screen is gone.
    Routine BuildWorld();
    Routine UnloadAllAssets() { return UnloadAssets(); }
    /// Until then the live structures are not the profile's, and must not be saved.
    static bool HasRestoredStructures() { return Current && Current->StructuresRestored; }

    // Both run until the run ends.
    Routine CheckForPlayerTeleport();
    /// Keeps PlayerPath, which lost units follow back to the ship. It needs no world.
    static Routine TracePlayer();

    /// Of the nearest volume; HUMAN when there is none.
    E_WORLD_LOCALE GetLocaleByPosition(Vec3 position) const;
    /// On the locale's first volume; the origin itself when it has none.
    Vec3 GetClosestPointOnBoime(E_WORLD_LOCALE locale, Vec3 origin) const;
    /// In their fixed order, inactive ones included.
    SlotList GetIslandTriggers() const;
    SlotList GetIslandTriggers(E_ISLAND_MODIFIER modifier) const;
    Ref<IslandTrigger> GetIslandTrigger(E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) const;
    Ref<IslandTrigger> GetStartIslandTrigger(E_WORLD_LOCALE locale) const;
    static Ref<IslandTrigger> GetClosestIslandTrigger(Vec3 center);
    static Ref<IslandTrigger> GetClosestIslandTrigger(const SceneObject* center);
    static Ref<Island> GetClosestIsland(Vec3 center);
    static Ref<Island> GetClosestIsland(const SceneObject* center);
    /// The earlier of two that are equally near.
    static Ref<IslandTrigger> NearestOf(const SlotList& slots, Vec3 center);
    bool IsPlayerInsideIslandTrigger(E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) const;

    // Both do nothing before the ship has spawned.
    void AddDiscoverable(IDiscoverable* discoverable);
    void RemoveDiscoverable(IDiscoverable* discoverable);

    int GetNumEmptyHutPositions(E_WORLD_LOCALE locale) const { return HutPositions.GetPositionCount(locale); }
    // A place that these two hand out is taken until GiveHutPosition returns it.
    Vec3 GetEmptyHutPositionNear(E_WORLD_LOCALE locale, Vec3 origin) {
        return HutPositions.GetPositionNear(locale, origin);
    }
    Vec3 GetRandomEmptyHutPositionInRange(E_WORLD_LOCALE locale, FloatRange range, Vec3 origin) {
        return HutPositions.GetRandomPositionInRange(locale, range, origin);
    }
    void GiveHutPosition(E_WORLD_LOCALE locale, Vec3 position) { HutPositions.AddPosition(locale, position); }
    void AddStoryHut(StoryMissionGiver& giver);
    /// For an unknown id, the first HUMAN one.
    Ref<StoryMissionGiver> GetStoryGiverByID(std::string_view id) const;

    /// Puts the tutorial's island on the southernmost HUMAN site, and gives its zone.
    Ref<CaptureZone> SpawnTutorialStructureIsland();
    /// Gives every site that is not built on a new island.
    void SpawnStructures();

protected:
    void OnCreate() override { Current = this; }

private:
    // The loading bar is a fuse, which burns down from 1.
    static constexpr float ProgressBeforeIslands = 0.75f;
    static constexpr float ProgressAfterIslands = 0.25f;

    static Routine UnloadAssets();
    void FindLoadingScreen();
    Routine LaunchShip();
    void FinishLoading();
    const std::vector<Ref<WorldLocaleVolume>>& GetLocaleVolumes() const;
    void SetWorldBounds();
    SlotList ActiveSlotsByLocale() const;
    void DestroyMobileShipRepairs();
    SceneObject& SpawnRandomHealerShip() const;
    void DestroyGoldShips();

    void ChooseIslandSets();
    void TryAddLowLevelIslands(int level);
    void TryPopulateBosses();
    void PopulateBossIslands(E_ISLAND_MODIFIER modifier, int bossLevel);
    IslandList GetRandomIslandsFromBiome(E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) const;
    Ref<Island> GetRandomIslandFromBiome(E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) const;
    Ref<Island> GetRandomIslandFromBiome(Vec3 position, E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) const;
    Ref<Island> PickIsland(const IslandList& candidates, E_WORLD_LOCALE locale, E_ISLAND_MODIFIER modifier) const;
    static IslandList GetNeighbors(Vec3 position);

    Routine SpawnIslands();
    static void PrepareSlots(const SlotList& slots);
    void FillSlot(IslandTrigger& slot, const SlotList& slots, bool avoidNeighbours);
    void CheckIfBossDefeated(IslandTrigger& slot) const;
    static Island& PlaceIsland(const Island& kind, IslandTrigger& slot);
    static std::vector<E_ITEM_RARITY> GetIslandNeightRarities(const SceneObject& slot, const SlotList& slots);

    static void SetStructureByLocale(const SlotList& slots, E_WORLD_LOCALE locale);
    void PlaceStructures();
    void PlaceSavedStructures();
    void PlaceTutorialStructure();
    void PlaceEmptyStructureTemplate(IslandTrigger* slot);
    static void PrepareIslandTriggerToPlaceStructure(IslandTrigger& slot);
    void RerollSite(IslandTrigger& site);

    Routine SpawnMissionHuts();
    void DestroyCloseMissionHuts(std::vector<Vec3> candidates, SubtractiveRandom& seeded);
    void PlaceMissionHut(const MissionGiver& kind, Vec3 position);
    /// Sometimes puts a sight where no hut or service went.
    bool TryPlaceSight(Vec3 spot);
    void CheckIfNearGiverOnSpawn();

    /// Notes the ship's place in the box, which is taken to lie about the origin.
    bool MeasureAgainst(const Bounds& box, Vec3 position);
    void CheckForWaterEdge(Vec3 position);
    void WrapAround(SceneObject& ship);

    mutable std::vector<Ref<WorldLocaleVolume>> LocaleVolumes;
    /// Taken from the run's stream as the world begins; every stream that builds the world is made from it.
    uint64_t WorldDraw = 0;
    bool StructuresRestored = false;
};

} // namespace skerrow
