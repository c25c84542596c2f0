/*
 * These tests sail or place the ship in a built world and check what wakes, follows or reacts
 * around it. The first group builds the whole world itself and covers islands, the wrap at the
 * sea's edges, locales and shops. The second group uses a fixture that starts with the ship
 * anchored and spawns single places or enemies at chosen distances from it. Time moves only when a
 * test runs frames or seconds, so the order of placing, running and checking matters throughout.
 */
#include "tests/game/world/WorldTest.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/BrinkoWeatherManager.h"
#include "game/missions/MissionManager.h"
#include "game/world/chunks/Placeholders.h"
#include "game/world/map/BrinkoMapManager.h"
#include "game/world/map/UpdateMapPosition.h"
#include "game/world/triggers/EnvironmentTriggers.h"
#include "game/world/triggers/WhaleController.h"
#include "game/world/volumes/EntityActivationTrigger.h"
#include "game/world/volumes/RepairAccessVolume.h"
#include "game/world/volumes/ShopAccessVolume.h"

namespace skerrow {
namespace {

TEST_F(WorldTest, ANewcomerWhoTouchesNothingMeetsAnEnemyWithinThirtySeconds) {
    Build();
    // The ship is not anchored and gets no input, so whatever it does by itself must bring it to
    // an enemy; the wait ends as soon as one is aggressive and fails after 30 seconds.
    EXPECT_TRUE(RunUntil([] { return std::ranges::any_of(Scene::FindAll<BrinkoEnemy>(), &BrinkoEnemy::IsAggro); }, 30));
    EXPECT_FALSE(ChunkManager::GetClosestIslandTrigger(Vec3(30, 0, 0))->IsInitialized) << "far islands sleep on";
}

TEST_F(WorldTest, IslandsAndTowersWakeNearTheShipAndSleepBehindItAndClearingOnePaysADabloon) {
    Build();
    DropAnchor();
    IslandTrigger& slot = *World().GetIslandTrigger(E_WORLD_LOCALE::NONE, E_ISLAND_MODIFIER::DABLOON_ISLAND);
    // The first chapter pays this island's dabloon itself; other islands pay their own.
    slot.CanGiveDabloonReward = true;
    // The island may be asleep at this point, so inactive children have to be included or its
    // enemies would not be found.
    const auto enemies = slot.Self().GetAllInChildren<BrinkoEnemy>(Inactive::Include);
    ASSERT_EQ(enemies.size(), 2u);
    // The tower is told apart as the one enemy without a BoatMotor.
    BrinkoEnemy& tower = **FindIf(enemies, [](BrinkoEnemy* one) { return !one->Self().Get<BoatMotor>(); });

    // The third round returns to the near distance to show that an island that has gone to sleep
    // wakes again, its tower included.
    for (const bool near : {true, false, true}) {
        MoorAt(slot.Self().Position() + Vec3(near ? -9 : -45, 0, 0));
        EXPECT_EQ(slot.IsActive(), near);
        EXPECT_EQ(tower.IsAggro(), near);
    }

    enemies[0]->Hit(9999, false, false, false);
    EXPECT_EQ(Profile().PlayerInventory.CollectedDabloons, 0);
    enemies[1]->Hit(9999, false, false, false);
    // One more report of a defeat after the island is cleared must not pay a second dabloon.
    slot.OnEnemyDefeated();
    EXPECT_EQ(Profile().PlayerInventory.CollectedDabloons, 1);
}

TEST_F(WorldTest, EveryEdgeWrapsTheShipWithCameraWakeWeatherAndPursuersAlsoAfterAChangeOfShips) {
    // The wake's foam is only let out where the frames are shown.
    Engine::SetFramesShown(true);
    Build();
    if (!GameManager::MAP_MANAGER)
        GameManager::MAP_MANAGER = SpawnWith<BrinkoMapManager>();
    for (int change = 0; change < 2; ++change) {
        GameManager::ChangeShips();
        RunFrames(3);
    }
    ASSERT_TRUE(GameManager::MAP_MANAGER);
    int exits = 0;
    Vec2 halfJump;
    GameManager::OnExitWaterEvent.Add(Owner(), [&] { ++exits; });
    GameManager::OnPlayerTeleported.Add(Owner(), [&](Vec2 half) { halfJump = half; });
    const auto offsetOf = [](const Component& follower) {
        return Flat(follower.Self().Position() - GameManager::GetPlayerPosition());
    };

    for (const Vec3 out : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(1, 0, -1)}) {
        MoorAt(out * 194.9f);
        RunSeconds(3);
        // The three seconds let the camera and the other followers settle, and mooring again
        // undoes any drift of the ship in the meantime.
        MoorAt(out * 194.9f);
        const auto& pursuer = SpawnAt<BrinkoEnemy>("Units/Orc/Ship_Small", out * 188.f + Vec3(0, 0, 3));
        // Heading inwards, so that the ship lays a wake without reaching the edge by itself.
        Player().MotorComponent()->Direction = Degrees(std::atan2(-out.x, -out.z));
        Player().MotorComponent()->Resume();
        RunFrames(20);
        // Offsets are taken relative to the player. When the ship alone moves by a step, a
        // follower's offset shrinks by that step; if the wrap then carries all of them equally,
        // nothing else changes apart from a little sailing within the two frames.
        const Vec3 camera = offsetOf(*InGameCamera::Instance());
        const Vec3 chase = offsetOf(pursuer);
        // The step over the edge is ours; only the wrap that follows must leave no trace.
        const Vec3 step = Flat(out * 195.2f - Player().Self().Position());
        Player().Self().SetPosition(out * 195.2f);
        RunFrames(2);
        EXPECT_LT(Distance(offsetOf(pursuer), chase - step), 0.6f);
        int wake = 0;
        for (ParticleEmitter* emitter : Player().Self().GetAllInChildren<ParticleEmitter>())
            for (const Vec3 position : emitter->Positions()) {
                ++wake;
                EXPECT_LT(DistanceTo(Player().Self(), emitter->WorldPosition(position)), 30) << emitter->Self().Name;
            }
        // Without this count the loop above would pass even if there were no foam at all. A
        // particle left behind by the wrap would be nearly 390 away, far beyond the 30 allowed.
        EXPECT_GT(wake, 0);
        Destroy(pursuer.Self());
        EXPECT_LT(DistanceTo(Player().Self(), out * -194.7f), 0.15f);
        // The event carries half the jump: from 195.2 to -194.7 is 389.9, and half of that is
        // 194.95, pointing away from the edge that was crossed.
        EXPECT_LT(Distance(halfJump, Vec2(out.x, out.z) * -194.95f), 0.1f);
        EXPECT_LT(Distance(offsetOf(*InGameCamera::Instance()), camera - step), 0.6f);
        EXPECT_LT(Length(offsetOf(*GameManager::WEATHER_MANAGER)), 0.15f);
    }
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(ChunkManager::PlayerPath.back(), Vec3(0));
    RunSeconds(2.1f);
    EXPECT_LT(DistanceTo(Player().Self(), ChunkManager::PlayerPath.front()), 4);
}

TEST_F(WorldTest, SailingIntoALocaleChangesTheGamesLocale) {
    Build();
    RunSeconds(1);
    MoorAt({105, 0, 127});
    EXPECT_EQ(Game().TargetLocale, E_WORLD_LOCALE::VIKING);
}

TEST_F(WorldTest, AShopWhoseLocaleHasNoStartIslandStillOpensWithoutItsStoryHut) {
    Build();
    auto& shop = SpawnAt<ShopAccessVolume>("Places/Shop", {0, 0, 20});
    shop.Locale = E_WORLD_LOCALE::NONE;
    shop.MissionHutTemplate = Resources::Require<SceneObject>("Places/StoryHut_Human");
    RunSeconds(1.5f);
    // The missing start island costs only the hut: the shop's interaction is still made, and
    // exactly one error is reported.
    EXPECT_TRUE(shop.InteractionComp);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no start island")));
}

class Places : public SeaTest {
protected:
    // The test framework makes a new fixture for each test, so the ship is anchored anew before
    // each body runs, after the base class has done its own set-up.
    Places() { DropAnchor(); }
};

TEST_F(Places, AdjustedEnemiesStartHurtButNeverDead) {
    const std::string kind = "Units/Orc/Ship_Small";
    const int full = Resources::Require<BrinkoEnemy>(kind).InitialHealth;
    // Health never falls below 1, however large the damage, and a negative damage does not lift it
    // above full. Each case runs through both a single enemy and a camp, which read their damage
    // from differently shaped data.
    for (const auto& [damage, health] : {std::pair{100000, 1}, {0, full}, {-5, full}}) {
        for (const std::string& yaml :
             {fmt::format("components: {{Dummy_Single_Adjusted: {{Enemy: [{}, {}]}}}}", kind, damage),
              fmt::format("{{components: {{DummyCamp_Adjusted: {{CampEnemiesAsStructArray: [[{}, {}]]}}}}, "
                          "children: {{Marker: {{}}}}}}",
                          kind, damage)})
            EXPECT_EQ(Spawn(yaml).Require<DynamicDummy>().Spawn()->GetInChildren<BrinkoEnemy>()->Health(), health);
    }
}

TEST_F(Places, ARepairShipHasItsModelOnlyWhileThePlayerIsNear) {
    const auto& tender = SpawnAt<RepairAccessVolume>("Places/RepairShip_Medium", {5, 0, 0});
    RunFrames(3);
    EXPECT_TRUE(tender.IsActive());
    Player().Self().SetPosition({60, 0, 0});
    RunFrames(3);
    // Only the model under the first child goes away; the volume itself stays.
    EXPECT_EQ(tender.Self().Child(0).ChildCount(), 0);
}

TEST_F(Places, ASightHappensOnceForEachVisitAndTheWhaleComesUp) {
    std::vector<E_ENVIRONMENT_TRIGGER_TYPE> seen;
    MissionManager::OnEnvironmentTriggerActivated.Add(
        Owner(), [&](ITriggerableEvent& sight) { seen.push_back(sight.EventType()); });
    const auto markOf = [](const SceneObject& sight) {
        return sight.GetInChildren<UpdateMapPosition_BigMap>(Inactive::Include)->ShowType;
    };
    const auto minimapMarkOn = [](const SceneObject& sight) {
        const auto* marker = sight.GetInChildren<UpdateMapPosition_Minimap>(Inactive::Include);
        return marker->IsEnabled() && marker->ShowWhenEnabled;
    };
    SceneObject& birds = SpawnAt<EnvironmentTrigger>("Places/Birds", {0, 0, 30}).Self();
    RunFrames(3);
    EXPECT_EQ(markOf(birds), E_MAP_SHOW_TYPE::NEVER) << "unseen sights keep off the chart";
    EXPECT_FALSE(minimapMarkOn(birds)) << "and off the minimap";
    // The far birds never came within sight, and removing them makes sure that the one BIRDS entry
    // expected below comes from the near ones.
    Destroy(birds);
    const SceneObject& seenBirds = SpawnAt<EnvironmentTrigger>("Places/Birds", {0, 0, 3}).Self();
    RunFrames(3);
    EXPECT_TRUE(minimapMarkOn(seenBirds)) << "birds once seen show on the minimap";
    const SceneObject& whale = SpawnAt<EnvironmentTrigger>("Places/Whale", {0, 0, 4}).Self();
    const SceneObject& back = *whale.FindChild("Swimmer/Course/Back");
    EXPECT_LT(back.Position().y, -4);
    EXPECT_TRUE(RunUntil([&] { return back.Position().y > -0.2f; }, 3));
    // The whale must have dived again by now. The player has stayed beside it all this time, yet
    // the list below holds it once, since staying is still the same visit.
    RunSeconds(5.5f);
    EXPECT_LT(back.Position().y, -4);
    EXPECT_EQ(seen, (std::vector{E_ENVIRONMENT_TRIGGER_TYPE::BIRDS, E_ENVIRONMENT_TRIGGER_TYPE::WHALE}));
    EXPECT_EQ(markOf(whale), E_MAP_SHOW_TYPE::ALWAYS) << "a sight once seen stays on the chart";
    EXPECT_TRUE(minimapMarkOn(whale)) << "and on the minimap";
}

TEST_F(Places, ANewShipGetsRoomBesideTheJetty) {
    const auto& shop = SpawnAt<ShopAccessVolume>("Places/Shop", {0, 0, 12});
    // The player's own ship does not count as an obstacle, so with nothing else there the answer
    // is its own position.
    EXPECT_EQ(shop.SpawnVolume->FindEmptyPointInBounds(0.7f), GameManager::GetPlayerPosition());
    SpawnAt<BrinkoEnemy>("Units/Orc/Ship_Small", {0.6f, 0, 0});
    EXPECT_GT(DistanceTo(shop.SpawnVolume->FindEmptyPointInBounds(0.7f), Vec3(0.6f, 0, 0)), 0.7f);
}

} // namespace
} // namespace skerrow
