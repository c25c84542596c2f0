#include "tests/game/world/WorldTest.h"

#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/recipes/Model.h"
#include "engine/ui/controls/Bars.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/bosses/BrinkoBoss.h"
#include "game/bosses/gates/BossGate.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/menus/loading/Screen_Loading.h"
#include "game/missions/MissionGiver.h"
#include "game/missions/StoryMissionGiver.h"
#include "game/missions/story/Story_KillEnemyInChunk.h"
#include "game/world/chunks/Island.h"
#include "game/world/chunks/Placeholders.h"
#include "game/world/map/Cartographer.h"
#include "game/world/volumes/ShopAccessVolume.h"
#include "game/world/volumes/SpawnInBoxVolume.h"

#include <set>

namespace skerrow {
namespace {

using Modifier = E_ISLAND_MODIFIER;

class WorldAtLevel : public WorldTest, public testing::WithParamInterface<int> {};

TEST_P(WorldAtLevel, EverySlotIsFilledAndEverySpawnPointFacesOpenWater) {
    for (const int seed : {1, 77, 123456789}) {
        Build(GetParam(), seed + GetParam());
        // The grid's 121, and after them the elves' portal.
        ASSERT_EQ(World().GetIslandTriggers().size(), 122u);
        for (IslandTrigger* slot : World().GetIslandTriggers()) {
            ASSERT_TRUE(slot->IslandGO) << slot->Self().Name;
            const Island& island = slot->IslandGO->Require<Island>();
            EXPECT_EQ(island.IslandLocale, slot->IslandLocale);
            EXPECT_EQ(island.IslandModifier, slot->IslandModifier);
            if (IsRealLocale(slot->IslandLocale))
                EXPECT_EQ(World().GetLocaleByPosition(slot->Self().Position()), slot->IslandLocale);
        }
        EXPECT_EQ(World().GetIslandTriggers(Modifier::STRUCTURE).size(), 15u);
        EXPECT_EQ(World().StoryGivers.size(), 9u);
        // A chapter whose own giver is missing turns to the first human one.
        EXPECT_TRUE(std::ranges::any_of(World().StoryGivers, [](const Ref<StoryMissionGiver>& giver) {
            return giver && giver->Locale == E_WORLD_LOCALE::HUMAN;
        }));

        for (IActivate* sleeper : World().Self().Root().GetAllInChildren<IActivate>())
            sleeper->Activate();
        for (const PlayerSpawnPoint* point : Scene::FindAll<PlayerSpawnPoint>()) {
            EXPECT_FALSE(Physics::CastSphere(point->Self().Position(), 0.6f, point->Self().Forward(), 18,
                                             STATIC_OBSTACLE_LAYER_MASK | DESTRUCTABLE_LAYER_MASK, Triggers::Ignore))
                << EnumName(point->Locale);
            EXPECT_GT(World().GetNumEmptyHutPositions(point->Locale), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WorldAtLevel, testing::Values(1, 5, 10, 20, 30));

// A voyage in another level band draws other islands, ships and towers. What the last voyage built and this one does
// not hold is let go; all that its own sea holds, awake or asleep, is built while it loads.
TEST_F(WorldTest, ANewVoyageKeepsTheModelsOfItsOwnSeaAndNoOthers) {
    const auto models = [] {
        std::set<ModelKey> held;
        for (const MeshRenderer* renderer : Scene::FindAll<MeshRenderer>(Inactive::Include))
            if (!renderer->Model.empty())
                held.emplace(renderer->Model, renderer->Palette);
        return held;
    };
    Build(1);
    const std::set<ModelKey> first = models();
    Build(25);
    const std::set<ModelKey> second = models();
    std::vector<ModelKey> gone;
    std::ranges::set_difference(first, second, std::back_inserter(gone));
    ASSERT_FALSE(gone.empty());
    for (const ModelKey& model : gone)
        EXPECT_FALSE(IsModelKept(model)) << model.first << " in " << model.second;
    for (const ModelKey& model : second)
        EXPECT_TRUE(IsModelKept(model)) << model.first << " in " << model.second;
}

/// How far off a ship can still sink what she fires at.
constexpr float CannonShot = 5;

/// The water that a ship can sail to from a place, in squares of about a hull's breadth across the sea: a square is
/// open while no land lies within three quarters of its side from its middle, so that no shore runs between two open
/// neighbours, and she passes from one to any of its eight neighbours that is open.
class SailableWater {
public:
    SailableWater(const Bounds& sea, Vec3 from)
        : West(sea.Min.x), South(sea.Min.z), Columns(static_cast<int>(std::ceil(sea.Size().x / Square)) + 1),
          Rows(static_cast<int>(std::ceil(sea.Size().z / Square)) + 1),
          Soundings(static_cast<std::size_t>(Columns * Rows), Sounding::Unknown) {
        // From her own square, or, moored against a jetty, from the nearest open one within three squares.
        std::vector<int> frontier;
        for (int ring = 0; ring <= 3 && frontier.empty(); ++ring)
            for (int dz = -ring; dz <= ring; ++dz)
                for (int dx = -ring; dx <= ring; ++dx)
                    if (const int cell = CellAt(from, dx, dz); frontier.empty() && cell >= 0 && IsOpen(cell))
                        frontier.push_back(cell);
        while (!frontier.empty()) {
            const int cell = frontier.back();
            frontier.pop_back();
            for (int dz = -1; dz <= 1; ++dz)
                for (int dx = -1; dx <= 1; ++dx)
                    if (const int next = Neighbour(cell, dx, dz);
                        next >= 0 && Soundings[static_cast<std::size_t>(next)] == Sounding::Unknown && IsOpen(next))
                        frontier.push_back(next);
        }
    }

    /// Whether she can sail to within `reach` of the place. The flood sounds only the squares beside those it
    /// reaches, so every square sounded open is one that she reaches.
    bool Reaches(Vec3 place, float reach) const {
        const int squares = static_cast<int>(std::ceil(reach / Square));
        for (int dz = -squares; dz <= squares; ++dz)
            for (int dx = -squares; dx <= squares; ++dx)
                if (const int cell = CellAt(place, dx, dz);
                    cell >= 0 && Soundings[static_cast<std::size_t>(cell)] == Sounding::Open &&
                    DistanceTo(Middle(cell), Flat(place)) <= reach)
                    return true;
        return false;
    }

private:
    static constexpr float Square = 1, Clearance = 0.75f;
    enum class Sounding : std::uint8_t { Unknown, Open, Land };

    Vec3 Middle(int cell) const {
        return Vec3(West + static_cast<float>(cell % Columns) * Square, 0,
                    South + static_cast<float>(cell / Columns) * Square);
    }
    /// The square that many squares east and north of the place's own, or -1 off the sea.
    int CellAt(Vec3 place, int dx, int dz) const {
        const int column = static_cast<int>(std::lround((place.x - West) / Square)) + dx;
        const int row = static_cast<int>(std::lround((place.z - South) / Square)) + dz;
        return column < 0 || column >= Columns || row < 0 || row >= Rows ? -1 : row * Columns + column;
    }
    int Neighbour(int cell, int dx, int dz) const { return CellAt(Middle(cell), dx, dz); }
    /// Sounds the square the first time it is asked about.
    bool IsOpen(int cell) {
        Sounding& sounding = Soundings[static_cast<std::size_t>(cell)];
        if (sounding == Sounding::Unknown)
            sounding = Physics::OverlapSphere(Middle(cell), Clearance * Square, STATIC_OBSTACLE_LAYER_MASK, 1,
                                              Triggers::Ignore)
                               .empty()
                           ? Sounding::Open
                           : Sounding::Land;
        return sounding == Sounding::Open;
    }

    float West, South;
    int Columns, Rows;
    std::vector<Sounding> Soundings;
};

// A chapter that clears a slot waits for every enemy under it, the sleeping ones too, and the story and boss slots
// hold no enemy that a captain could not finish: each lies within a cannon's shot of water that she can sail to from
// her start, sounded with every island awake, as a sleeping island holds no land, and every lair's gate open; and
// each but a boss, whose own fight sinks it, goes down to a hit once it is let loose as the chapters let theirs
// loose. Worlds differ by level and seed, so a table of both.
TEST_F(WorldTest, EveryEnemyOfTheStoryAndBossSlotsCanBeReachedAndSunk) {
    std::set<Modifier> cleared;
    for (const Ref<StoryMission>& chapter : StoryMission::GetOrderedStoryMissions())
        if (const auto* kill = As<Story_KillEnemyInChunk>(chapter); kill && kill->Modifier() != Modifier::NONE)
            cleared.insert(kill->Modifier());
    ASSERT_FALSE(cleared.empty());
    for (const auto& [level, seed] :
         {std::pair(1, 5), std::pair(4, 2718), std::pair(9, 31337), std::pair(15, 404), std::pair(30, 91)}) {
        Build(level, seed);
        for (IslandTrigger* slot : World().GetIslandTriggers())
            slot->Activate();
        RunFrames();
        // A lair's gate lets her through once she carries the key that the chapters before it give her.
        for (const BossGate* gate : Scene::FindAll<BossGate>())
            for (const Ref<Collider>& blocker : gate->CollidersToDisable)
                if (blocker)
                    blocker->SetEnabled(false);
        const SailableWater sea(World().WaterBounds, Player().Self().Position());
        std::set<Modifier> found;
        std::vector<std::pair<Modifier, Ref<BrinkoEnemy>>> plain;
        for (IslandTrigger* slot : World().GetIslandTriggers()) {
            if (slot->IslandLocale != E_WORLD_LOCALE::NONE && !cleared.contains(slot->IslandModifier))
                continue;
            const Modifier modifier = slot->IslandModifier;
            for (const Ref<BrinkoEnemy>& enemy : slot->Self().GetAllInChildren<BrinkoEnemy>(Inactive::Include)) {
                found.insert(modifier);
                EXPECT_TRUE(sea.Reaches(enemy->Self().Position(), CannonShot))
                    << EnumName(modifier) << " at level " << level << ", seed " << seed << ": "
                    << enemy->Self().DebugName();
                if (!As<BrinkoBoss>(enemy.Get()))
                    plain.emplace_back(modifier, enemy);
            }
        }
        for (const Modifier modifier : cleared)
            EXPECT_TRUE(found.contains(modifier)) << EnumName(modifier) << " has no enemy for its chapter to clear";
        for (const auto& [modifier, enemy] : plain) {
            enemy->Self().SetActive(true);
            if (!enemy->Self().IsActiveInScene())
                enemy->Self().SetParent(nullptr, Keep::WorldPose);
            enemy->Activate();
        }
        RunFrames();
        for (const auto& [modifier, enemy] : plain) {
            ASSERT_TRUE(enemy);
            enemy->Hit(enemy->Shield() + enemy->GetMaxHealth() * 4, false, false, false);
            EXPECT_TRUE(enemy->GetDamageCollider() && enemy->GetMaxHealth() > 0 && enemy->IsDead())
                << EnumName(modifier) << " at level " << level << ", seed " << seed << ": "
                << enemy->Self().DebugName();
        }
    }
}

// The loading bar runs down from three quarters as the slots are filled, one step for each, and stands at a quarter
// once the last is, its spark at the burning end.
TEST_F(WorldTest, TheLoadingBarStepsWithEachSlotFilledAndEndsAtAQuarter) {
    PlayerProfile::SaveProfile();
    GameManager::ResetGameProperties();
    ASSERT_TRUE(Scene::LoadNow(BrinkoLevelLoadManager::MediumWorldSceneName));
    std::vector<float> shown;
    std::optional<float> sparkAlong;
    ASSERT_TRUE(RunUntil(
        [&] {
            const ChunkManager* world = ChunkManager::Current;
            if (world && world->LoadingScreen && (shown.empty() || shown.back() != world->LoadingScreen->ProgressValue))
                shown.push_back(world->LoadingScreen->ProgressValue);
            if (const ProgressBar* fuse =
                    world && world->LoadingScreen ? world->LoadingScreen->LoadingProgressValue.Get() : nullptr;
                fuse && fuse->Thumb) {
                const auto ends = fuse->Self().Require<Widget>().WorldCorners();
                sparkAlong = (fuse->Thumb->Self().Position().x - ends[0].x) / (ends[2].x - ends[0].x);
            }
            return GameManager::GameHasStarted();
        },
        30));
    ASSERT_TRUE(sparkAlong);
    EXPECT_NEAR(*sparkAlong, 0.25f, 0.02f);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), 0.75f);
    EXPECT_EQ(shown.back(), 0.25f);
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater()));
    EXPECT_EQ(shown.size(), World().GetIslandTriggers().size() + 1);
}

TEST_F(WorldTest, TheElvesPortalCameLastAndMovedNoSlotOfTheGrid) {
    Build(1, 1);
    const auto slots = World().GetIslandTriggers();
    ASSERT_EQ(slots.size(), 122u);
    for (int i = 0; i < 121; ++i)
        EXPECT_EQ(Flat(slots[i]->Self().Position()), Vec3(-150 + 30 * (i % 11), 0, 150 - 30 * (i / 11)))
            << slots[i]->Self().Name;
    EXPECT_EQ(slots.back()->IslandModifier, Modifier::ELF_PORTAL);
    EXPECT_EQ(World().GetLocaleByPosition(slots.back()->Self().Position()), E_WORLD_LOCALE::ELF);
}

template <class T>
std::string PlacesOf(const std::vector<Ref<T>>& things) {
    return Join(things, " ", [](const T* thing) {
        return fmt::format("{:.0f},{:.0f}", thing->Self().Position().x, thing->Self().Position().z);
    });
}

TEST_F(WorldTest, TheWorldSeedAloneDecidesSitesHutsShopsAndCartographers) {
    const auto layoutOf = [](int level, int seed) {
        Build(level, seed);
        return std::array{PlacesOf(World().GetIslandTriggers(Modifier::STRUCTURE)),
                          PlacesOf(Scene::FindAll<MissionGiver>()), PlacesOf(Scene::FindAll<ShopAccessVolume>()),
                          PlacesOf(Scene::FindAll<Cartographer>())};
    };
    const auto first = layoutOf(1, 42);
    EXPECT_EQ(layoutOf(14, 42), first);
    EXPECT_THAT(layoutOf(1, 43), testing::Pointwise(testing::Ne(), first));

    // Saved games hold nothing but the seed: if these move, so does every player's world.
    EXPECT_EQ(
        first[0],
        "-120,150 150,150 -30,120 60,120 -30,90 60,90 -150,30 0,30 -60,0 90,0 -60,-60 90,-60 90,-90 -120,-120 0,-120");
    EXPECT_EQ(first[1],
              "135,-75 -45,-105 135,-15 -105,135 45,75 -15,-15 45,-75 -135,-45 15,-135 -105,15 -15,120 -75,45");
}

TEST_F(WorldTest, ShopsAndHutsThatTheSeedPlacesAreBuiltInTheStyleOfTheirLocale) {
    Build(1, 42);
    std::set<std::string> styles;
    const auto expectStyle = [&](const SceneObject& place, E_WORLD_LOCALE locale) {
        if (place.Parent() != &World().Self())
            return;
        const auto* renderer = place.GetInChildren<MeshRenderer>(Inactive::Include);
        ASSERT_TRUE(renderer) << place.Name;
        EXPECT_EQ(renderer->Palette, ToLower(EnumName(locale))) << place.Name;
        styles.insert(renderer->Palette);
    };
    for (const ShopAccessVolume* shop : Scene::FindAll<ShopAccessVolume>())
        expectStyle(shop->Self(), shop->Locale);
    for (const MissionGiver* hut : Scene::FindAll<MissionGiver>())
        expectStyle(hut->Self(), hut->Locale);
    EXPECT_GE(styles.size(), 4u);
}

TEST_F(WorldTest, ADefeatedBossLeavesAPlainIslandOfTheLocale) {
    Profile().KillBoss(E_BOSS_TYPE::CRAB);
    Build();
    EXPECT_TRUE(World().GetIslandTriggers(Modifier::BOSS_CRAB).empty());
    EXPECT_EQ(ChunkManager::GetClosestIsland(Vec3(-150, 0, -60))->IslandLocale, E_WORLD_LOCALE::ORC);
    EXPECT_EQ(World().GetIslandTriggers(Modifier::BOSS_SNAKE).size(), 1u);
}

TEST_F(WorldTest, WhatOneLocaleHoldsNeverMovesTheIslandsOfAnother) {
    const auto nativeIslesOf = [](uint64_t runSeed) {
        Random = RandomStream(runSeed);
        Build(10, 7);
        std::vector<std::string> seen;
        for (const IslandTrigger* slot : World().GetIslandTriggers())
            if (const Ref<Island> island = TryGetComponentInChildren<Island>(slot->Self());
                island && slot->IslandLocale == E_WORLD_LOCALE::HUMAN)
                seen.push_back(fmt::format("{} {:.1f} ships {}", island->Self().Name, slot->Self().Euler().y,
                                           TryGetComponentsInChildren<Dummy_Single>(slot->Self()).size()));
        return seen;
    };
    const auto before = nativeIslesOf(5);
    ASSERT_FALSE(before.empty());

    // An orc island that turns draws a number that one keeping still does not, which once moved every island filled
    // after it.
    std::vector<Ref<Island>> orcs = Resources::LoadAll<Island>("Islands/Lv10/");
    std::erase_if(orcs, [](const Island* island) { return island->IslandLocale != E_WORLD_LOCALE::ORC; });
    ASSERT_FALSE(orcs.empty());
    for (Island* orc : orcs)
        orc->CanRotate = !orc->CanRotate;
    const auto after = nativeIslesOf(5);
    for (Island* orc : orcs)
        orc->CanRotate = !orc->CanRotate;

    EXPECT_EQ(after, before);
    EXPECT_NE(nativeIslesOf(6), before);
}

TEST_F(WorldTest, RarityThinsCampsAndIsGentleBesideAStart) {
    Build();
    const ChunkManager::SlotList starts = World().GetIslandTriggers(Modifier::START);
    for (const IslandTrigger* slot : World().GetIslandTriggers(Modifier::NONE)) {
        const Vec3 centre = slot->Self().Position();
        if (DistanceTo(centre, ChunkManager::NearestOf(starts, centre)->Self()) < 35)
            EXPECT_THAT(slot->IslandRarity, testing::AnyOf(E_ITEM_RARITY::UNCOMMON, E_ITEM_RARITY::RARE));
        for (const Dummy_Camp* camp : slot->Self().GetAllInChildren<Dummy_Camp>(Inactive::Include)) {
            if (slot->IslandRarity == E_ITEM_RARITY::RARE)
                EXPECT_EQ(camp->CampEnemies.size(), 1u);
            if (slot->IslandRarity == E_ITEM_RARITY::UNCOMMON)
                EXPECT_LT(DistanceTo(centre, camp->Self()), 8);
        }
    }
}

TEST_F(WorldTest, RenewedSitesGetAHiddenIslandThatWakesWithItsGuards) {
    Build();
    const ChunkManager::SlotList sites = World().GetIslandTriggers(Modifier::STRUCTURE);
    IslandTrigger& builtOn = *sites.at(0);
    IslandTrigger& free = *sites.at(1);
    EXPECT_FALSE(free.Self().GetInChildren<BrinkoEnemy>(Inactive::Include)) << "sites lie empty before the tutorial";

    Profile().SavedStructures.push_back({.Position = builtOn.Self().Position() + Vec3(15, 0, 0)});
    const Ref<SceneObject> kept = builtOn.IslandGO, replaced = free.IslandGO;
    World().SpawnStructures();
    Profile().SavedStructures.clear();
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(replaced);
    ASSERT_TRUE(free.IslandGO);
    EXPECT_FALSE(free.IsActive());

    MoorAt(free.Self().Position() + Vec3(0, 0, -16));
    EXPECT_TRUE(free.IsActive());
    EXPECT_EQ(free.TotalTowers, 2);
}

TEST_F(WorldTest, TheTutorialIslandAppearsEvenBeforeTheShipsEyes) {
    Build();
    IslandTrigger& site = *ChunkManager::NearestOf(World().GetIslandTriggers(Modifier::STRUCTURE), {0, 0, -150});
    MoorAt(site.Self().Position() + Vec3(0, 0, -12));
    World().SpawnTutorialStructureIsland();
    EXPECT_EQ(site.IslandGO->ChildCount(), 1);
    RunFrames(3);
    EXPECT_TRUE(site.IsActive());
}

TEST(EmptyPositions, APlaceInRangeIsPreferredAndEachIsGivenOnce) {
    constexpr E_WORLD_LOCALE elf = E_WORLD_LOCALE::ELF;
    EmptyPositionData places;
    for (const float x : {90.f, 10.f, 50.f})
        places.AddPosition(elf, {x, 0, 0});
    EXPECT_EQ(places.GetRandomPositionInRange(elf, {40, 60}, Vec3(0)).x, 50);
    EXPECT_EQ(places.GetRandomPositionInRange(elf, {40, 60}, Vec3(0)).x, 10);
    EXPECT_EQ(places.GetRandomPosition(elf).x, 90);
    EXPECT_EQ(places.GetPositionNear(elf, Vec3(5)), Vec3(0));
    EXPECT_EQ(places.GetPositionNear(E_WORLD_LOCALE::ORC, Vec3(5)), Vec3(0));
}

// The final fight's water reaches past the arena's slot: the ship is carried in below it, the crews that followed her
// are set down beside her, and she circles close under the rim. Rocks and props strewn there would wall her in.
TEST_F(WorldTest, NothingIsStrewnOnTheFinalFightsWater) {
    for (const uint64_t runSeed : {1, 6, 9}) {
        Random = RandomStream(runSeed);
        Build(16, 7);
        const auto arenas = World().GetIslandTriggers(Modifier::FINAL_BOSS);
        ASSERT_EQ(arenas.size(), 1u);
        const Vec3 centre = Flat(arenas.front()->Self().Position());
        for (const SpawnInBoxVolume* volume : Scene::FindAll<SpawnInBoxVolume>())
            for (const SceneObject* thing : volume->Self().Children())
                EXPECT_GE(DistanceTo(Flat(thing->Position()), centre), 16) << thing->Name << " on run seed " << runSeed;
    }
}

} // namespace
} // namespace skerrow
