/*
 * Spawns enemy units into a live scene and checks how they fight, fall, surface and die. A test
 * sets a unit up through the helpers of UnitsTest, lets simulated time pass where the behaviour
 * needs it, then reads the unit's public state. Many runs end only slightly past the delay under
 * test, so changing a duration can move a check to the wrong side of it. Where a test asks whether
 * something still exists, it holds a Ref, which tests false once its object is gone.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/camps/AISpawner.h"
#include "game/ai/kinds/MechaGolem.h"
#include "game/ai/kinds/Obstacles.h"
#include "game/ai/parts/LinkedParts.h"
#include "game/attacks/AIBehavior_Attack.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {

/// Notes which of its kind fired, in turn.
class TallyAttack : public AIBehavior_Attack {
    REFLECTED(TallyAttack);

public:
    // Static, so the three attacks built below write to one list in firing order; it outlives a
    // test, so the test clears it first.
    static inline std::vector<int> Fired;
    int Mark = 0;

    void Attack(int /*index*/, IBrinkoAI& /*unit*/, IDamageable* /*target*/) override { Fired.push_back(Mark); }
};

// Registration lets the asset text name the type and set Mark, which is how the three otherwise
// equal attacks are told apart.
REFLECT(TallyAttack, AIBehavior_Attack, FIELDS(Mark));

namespace {

using EnemyKinds = UnitsTest;

TEST_F(EnemyKinds, AReleasedGolemFiresItsAttacksStrictlyInTurnAndAGuardingOneStopsAtOnce) {
    TallyAttack::Fired.clear();
    auto& golem = SpawnAt<BrinkoEnemy_MechaGolem>("Units/Landmarks/MechaGolem", {0, 0, 3});
    golem.Attacks.clear();
    // Both ends of AttackCooldown are 1, which leaves no spread in the timing: 6.5 seconds then
    // hold six attacks, with half a second to spare before a seventh.
    for (int mark = 0; mark < 3; ++mark)
        golem.Attacks.push_back(
            {&BuildAsset<TallyAttack>(
                 fmt::format("{{type: TallyAttack, Mark: {}, AttackCooldown: [1, 1], AttackRange: [0, 50]}}", mark)),
             {},
             nullptr});
    golem.Activate();
    golem.SetGuardTarget(nullptr);
    golem.SetGuardState(false);
    RunSeconds(6.5f);
    EXPECT_EQ(TallyAttack::Fired, (std::vector{0, 1, 2, 0, 1, 2})) << "one a second, in order";

    golem.SetGuardState(true);
    const size_t fired = TallyAttack::Fired.size();
    RunSeconds(3);
    EXPECT_EQ(TallyAttack::Fired.size(), fired);
    golem.SetGuardState(false);
    RunSeconds(1.1f);
    ASSERT_GT(TallyAttack::Fired.size(), fired);
    EXPECT_EQ(TallyAttack::Fired.back(), 0) << "a new round starts from the first";
}

TEST_F(EnemyKinds, AGuardsHealthTopsUpWithinItsBoundsWithoutKillingIt) {
    auto& guard = Awake(SpawnAt<BrinkoEnemy_Guard>("Units/Human/Guard_Ship", {0, 0, 4}));
    EXPECT_FALSE(guard.IsTargetable());
    // The amounts lie far outside the health range on both sides, so the results show clamping:
    // down to 0 without a death, then up to the maximum.
    guard.GiveHealthInstant(-100000);
    EXPECT_EQ(guard.Health(), 0);
    EXPECT_FALSE(guard.IsDead());
    guard.GiveHealthInstant(100000);
    EXPECT_EQ(guard.Health(), guard.GetMaxHealth());
}

class FallingObstacles : public UnitsTest {
protected:
    // The box is 1 high and centred at y -0.5, so its top lies at y 0; it reaches 30 units out
    // along x and z, which covers both drop points.
    FallingObstacles() {
        // The final arena's floor, as what falls needs ground at the water's level.
        Spawn("{layer: Terrain, position: [0, -0.5, 0], components: {BoxCollider: {Size: [60, 1, 60]}}}");
        RunFrames();
    }
};

TEST_F(FallingObstacles, OneDroppedOnTheShipHurtsItAndSettlesWhereItLies) {
    Player().Self().SetPosition({0, 0, 6});
    RunFrames();
    const int health = Player().Health();
    auto& rock = SpawnAt<BrinkoFallingObstacle>("Units/Obstacles/Falling_Boulder", {0, 3, 6});
    ASSERT_TRUE(RunUntil([&] { return Player().Health() < health; }, 4));
    EXPECT_LE(health - Player().Health(), 150);
    EXPECT_TRUE(RunUntil([&] { return rock.IsTargetable(); }, 5));
}

TEST_F(FallingObstacles, OneThatMissesSettlesOnTheGroundAndSinksOnceWhenDestroyed) {
    auto& rock = SpawnAt<BrinkoFallingObstacle>("Units/Obstacles/Falling_Anvil", {5, 4, 10});
    RunSeconds(0.5f);
    EXPECT_FALSE(rock.IsTargetable()) << "falling";
    ASSERT_TRUE(RunUntil([&] { return rock.IsTargetable(); }, 5));
    EXPECT_EQ(rock.Self().Layer(), LAYER_ENEMY);
    EXPECT_FALSE(rock.RigidbodyComponent()->UseGravity);
    Sink(rock);
    // Sink has already put the anvil down, so this is a second death; a repeated descent would end
    // below the y of -2 expected here.
    rock.Kill();
    RunSeconds(5.2f);
    EXPECT_NEAR(rock.Self().Position().y, -2, 0.05f);
}

TEST_F(EnemyKinds, ASpawnerRaisesAHelperCrabAndSetsItLooseOnceSurfaced) {
    auto& spawner = SceneObject::Create("Claw").Add<AISpawner>();
    spawner.Self().SetPosition({3, 0, 6});
    // Set to zero before SpawnAI, so that the rise ends within the two frames run below.
    spawner.TimeToRiseUp = 0;
    BrinkoAIEntity* crab = spawner.SpawnAI();
    ASSERT_TRUE(crab);
    Ref<BrinkoAIEntity> helper = crab;
    EXPECT_TRUE(helper->Self().IsWithin(spawner.Self()));
    EXPECT_FALSE(helper->IsAggro());
    RunFrames(2);
    EXPECT_FALSE(helper->Self().IsWithin(spawner.Self()));
    EXPECT_TRUE(helper->IsAggro());
    EXPECT_NEAR(helper->Self().Position().y, 0, 0.01f);
    EXPECT_EQ(helper->Self().Layer(), LAYER_ENEMY);
}

TEST_F(EnemyKinds, TheCleanUpKillsEachTentacleOnceAndNeverTheMonster) {
    auto& monster = Awake(SpawnAt<BrinkoEnemy>("Units/Volcano/LavaMonster", {0, 0, 8}));
    std::vector<Ref<BrinkoAIEntity>> tentacles;
    for (const float x : {-3.f, 3.f})
        tentacles.emplace_back(&Awake(SpawnAt<BrinkoEnemy>("Units/Volcano/Tentacle_Whip", {x, 0, 8})));
    RunFrames();
    // It stands apart from the monster once the monster's first frame is over.
    const auto cleanups = Scene::FindAll<DelayedKillTentaclesOnUnaggro>();
    ASSERT_EQ(cleanups.size(), 1u);
    DelayedKillTentaclesOnUnaggro& cleanup = *cleanups.front();
    Kills = 0;
    // The 3 paused seconds outlast the countdown of 2, so a timer that ignored the pause would
    // already show kills. The 2.1 seconds afterwards then cover the full 2.
    cleanup.StartCountdown(2);
    GameManager::TogglePause(true);
    RunSeconds(3);
    EXPECT_EQ(Kills, 0) << "a pause holds the countdown";
    GameManager::TogglePause(false);
    RunSeconds(2.1f);
    EXPECT_EQ(Kills, 2);
    EXPECT_FALSE(monster.IsDead());
}

TEST_F(EnemyKinds, TheMonstersTentaclesSinkAfterItEvenWhenItsWreckGoesFirst) {
    auto& monster = Awake(SpawnAt<BrinkoEnemy>("Units/Volcano/LavaMonster", {0, 0, 8}));
    Ref<BrinkoAIEntity> tentacle = &Awake(SpawnAt<BrinkoEnemy>("Units/Volcano/Tentacle_Monster", {2, 0, 8}));
    RunFrames();
    Sink(monster);
    GameManager::TogglePause(true);
    RunSeconds(3);
    GameManager::TogglePause(false);
    RunSeconds(2.2f);
    // The tentacle may already have been removed, so the handle is tested before it is followed;
    // either outcome counts as its end.
    EXPECT_TRUE(!tentacle || tentacle->IsDead());
}

TEST_F(EnemyKinds, ALooseSlagBreaksFreeWhenItsMonsterFightsAndGoesWhenItDies) {
    // Beyond the reach of the trigger that wakes whatever the ship comes near.
    auto& monster = SpawnAt<BrinkoEnemy>("Units/Volcano/LavaMonster", {0, 0, 60});
    RunFrames();
    Ref<LinkToParent> slag = monster.Self().GetInChildren<LinkToParent>(Inactive::Include);
    ASSERT_TRUE(slag);
    // Taken while the slag exists: it goes with the monster, and the lump could no longer be
    // reached through it.
    const Ref<SceneObject> still = slag->OriginalAnimation;
    EXPECT_FALSE(slag->ColliderComponent->IsEnabled());
    monster.Activate();
    RunFrames();
    EXPECT_FALSE(slag->Self().IsWithin(monster.Self()));
    EXPECT_TRUE(slag->ColliderComponent->IsEnabled());
    Sink(monster);
    RunFrames();
    EXPECT_FALSE(slag);
    EXPECT_TRUE(still->IsActive()) << "its still lump lies on the ruin";
}

} // namespace
} // namespace skerrow
