/*
 * Drives the AI manager with spawned units and checks who steps, who is counted and who targets
 * whom. A typical test spawns a unit, wakes it, then runs frames or calls SortTargets, and reads
 * the outcome from the unit's BehaviorInfo or from the manager's counts and lookups. Targets are
 * stored results of the last pass, so tests that move, hurt or sink a unit sort again before they
 * look. The last two tests need no fight and run on the plainer EngineTest fixture under an alias
 * of its own.
 */
#include "game/ai/BrinkoEntitySpawner.h"
#include "game/ai/EntityInformation.h"
#include "game/ai/kinds/Friends.h"
#include "game/ai/movement/AIBehavior_Movement.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/PlayerPerk.h"
#include "game/world/OpenWater.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

using AIManager = UnitsTest;
using UnitCatalogues = EngineTest;

/// A movement that does what the test says.
struct ScriptedMove : AIBehavior_Movement {
    // Must be set before the first move, since calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(IBrinkoAI&)> Step;

    void ProcessMove(float, IBrinkoAI& unit) override { Step(unit); }
};

// Converts to the IDamageable base at the call, so that a comparison with a stored target sets two
// references of one type side by side, whatever the unit's own class.
Ref<IDamageable> AsTarget(IDamageable& target) {
    return &target;
}

TEST_F(AIManager, NothingStepsWhileTheGameIsPaused) {
    BrinkoEnemy& unit = Awake(SpawnAt<BrinkoEnemy>("Units/Native/Ship_Small", {0, 0, 6}));
    RunSeconds(0.5f);
    GameManager::TogglePause(true);
    RunFrames();
    const Vec3 position = unit.Self().Position();
    // A copy, not a reference: a reference would compare the timers with themselves and could
    // never show a change.
    const std::vector<float> timers = unit.AttackTimers;
    RunSeconds(3);
    EXPECT_EQ(unit.Self().Position(), position);
    EXPECT_EQ(unit.AttackTimers, timers);

    // Without this half, the equalities above would also hold for a unit that never moves or
    // counts at all.
    GameManager::TogglePause(false);
    RunSeconds(0.3f);
    EXPECT_NE(unit.Self().Position(), position);
    EXPECT_NE(unit.AttackTimers, timers);
}

TEST_F(AIManager, UnitsThatShareAnAttackKeepTheirOwnTimers) {
    BrinkoEnemy& first = Awake(SpawnAt<BrinkoEnemy>("Units/Native/Tower_Small", {3, 0, 0}));
    RunSeconds(0.5f);
    // The first tower's timer has half a second behind it when the second wakes, and the test runs
    // no time in between. Were the timers kept in the attack that both share, waking the second
    // would disturb this value, or both would read the same.
    const float left = first.AttackTimers.at(0);
    BrinkoEnemy& second = Awake(SpawnAt<BrinkoEnemy>("Units/Native/Tower_Small", {-3, 0, 0}));
    EXPECT_EQ(first.AttackTimers.at(0), left);
    EXPECT_NE(second.AttackTimers.at(0), left);
}

// The victims are chosen by their place around the unit that is stepping: 0 lies before it in the
// list, 1 is itself and 3 lies after it. Unit 2 must come through, still be counted and still be
// stepped.
TEST_F(AIManager, UnitsMayDieInTheMiddleOfThePass) {
    const Held<ScriptedMove> move = MakeAsset<ScriptedMove>();
    std::vector<Ref<BrinkoEnemy>> units;
    for (float x = 2; x < 6; ++x) {
        BrinkoEnemy& unit = SpawnAt<BrinkoEnemy>("Units/Native/Ship_Small", {x, 0, 0});
        unit.MovementBehavior = move;
        units.emplace_back(Awake(unit));
    }
    int survivorSteps = 0;
    move->Step = [&](IBrinkoAI& unit) {
        // The comparison adds 1 when the stepping unit is the survivor and 0 otherwise.
        survivorSteps += &unit == units[2].Get();
        if (&unit == units[1].Get())
            for (const int victim : {0, 1, 3})
                units[victim]->Kill();
    };
    RunFrames(2);
    EXPECT_EQ(Kills, 3);
    EXPECT_EQ(Manager().GetNumEntities(), 1);
    EXPECT_GE(survivorSteps, 1);
}

// Destroying the object bypasses Kill, so the manager has to drop the unit from its count without
// a death to tell it.
TEST_F(AIManager, AUnitDestroyedWithoutDyingLeavesTheFight) {
    Destroy(Awake(SpawnAt<BrinkoEnemy>("Units/Native/Ship_Small", {0, 0, 4})).Self());
    RunFrames();
    EXPECT_EQ(Manager().GetNumEntities(), 0);
}

// At x = 10 the enemy is 10 from the player at 0 and 10 from the decoy at 20, and the tie leaves
// it on the decoy. At 9.9 the distances are 9.9 and 10.1, and the player wins.
TEST_F(AIManager, AnEnemyTurnsToThePlayerOnlyWhenThatIsStrictlyNearer) {
    Player().Self().SetPosition({});
    BrinkoFriend& decoy = Awake(Hulk<BrinkoFriend>({20, 0, 0}));
    BrinkoEnemy& enemy = Awake(Hulk({10, 0, 0}));
    EXPECT_EQ(enemy.BehaviorInfo->TargetAttack, AsTarget(decoy));
    EXPECT_EQ(decoy.BehaviorInfo->TargetAttack, AsTarget(enemy));

    enemy.Self().SetPosition({9.9f, 0, 0});
    Manager().SortTargets();
    EXPECT_EQ(enemy.BehaviorInfo->TargetAttack, AsTarget(Player()));
}

// The player waits at 100, too far to be anyone's nearest. The hidden friend is 1 from the
// westward enemy but not targetable, so the pick is west, 10 away. Once west is sunk, east at 30
// still beats the player at 110, and both enemies may share one target.
TEST_F(AIManager, EveryEnemyOfAPassTakesItsOwnNearestOpenOpponent) {
    Player().Self().SetPosition({100, 0, 0});
    BrinkoFriend& west = Awake(Hulk<BrinkoFriend>({-20, 0, 0}));
    BrinkoFriend& east = Awake(Hulk<BrinkoFriend>({20, 0, 0}));
    BrinkoFriend& hidden = Awake(Hulk<BrinkoFriend>({-11, 0, 0}));
    hidden.SetTargetable(false);
    BrinkoEnemy& westward = Awake(Hulk({-10, 0, 0}));
    BrinkoEnemy& eastward = Awake(Hulk({10, 0, 0}));
    Manager().SortTargets();
    EXPECT_EQ(westward.BehaviorInfo->TargetAttack, AsTarget(west));
    EXPECT_EQ(eastward.BehaviorInfo->TargetAttack, AsTarget(east));

    Sink(west);
    Manager().SortTargets();
    EXPECT_EQ(westward.BehaviorInfo->TargetAttack, AsTarget(east));
    EXPECT_EQ(eastward.BehaviorInfo->TargetAttack, AsTarget(east));
}

TEST_F(AIManager, UnitsLeftBehindWhenTheShipLeavesTheSeaStopSearching) {
    BrinkoEnemy& enemy = Awake(Hulk({10, 0, 0}));
    BrinkoEnemy& other = Awake(Hulk({-10, 0, 0}));
    // Taken before the reset, as the value that the enemy's target must still equal after five
    // more passes.
    const Ref<IDamageable> ship = AsTarget(Player());
    ASSERT_EQ(enemy.BehaviorInfo->TargetAttack, ship);
    GameManager::ResetGameProperties();
    Destroy(other.Self());
    RunFrames();
    for (int pass = 0; pass < 5; ++pass)
        Manager().SortTargets();
    EXPECT_EQ(enemy.BehaviorInfo->TargetAttack, ship);
}

// The two worst hurt, at 90 each, are ruled out, one as an orc and one as a tower. Of the two
// ships left, 50 damage goes before 20. The healer wakes last, so the damage is already done when
// it first picks.
TEST_F(AIManager, AnEnemyHealerTendsTheWorstHurtShipOfItsRace) {
    Awake(Hulk({2, 0, 2}, "EntityRace: ORC")).Hit(90);
    Awake(Hulk({3, 0, 2}, "BaseTargetType: TOWER")).Hit(90);
    Awake(Hulk({4, 0, 2})).Hit(20);
    BrinkoEnemy& patient = Awake(Hulk({5, 0, 2}));
    patient.Hit(50);
    const BrinkoEnemy& healer = Awake(Hulk({6, 0, 2}, "TargetQueryType: HEAL"));
    EXPECT_EQ(healer.BehaviorInfo->TargetHeal, AsTarget(patient));
    EXPECT_EQ(healer.BehaviorInfo->TargetFollow, AsTarget(patient));
}

TEST_F(AIManager, AFriendlyHealerPutsThePlayerFirst) {
    BrinkoFriend& patient = Awake(Hulk<BrinkoFriend>({2, 0, 0}));
    patient.Hit(50);
    // An enemy in the field gives the empty TargetAttack at the end its meaning: the healer has
    // something to attack and leaves it alone.
    Awake(Hulk({5, 0, 0}));
    // Bound by reference, so the checks after the next sort read the updated targets.
    const UnitBehaviorInfo& healer = *Awake(Hulk<BrinkoFriend>({3, 0, 0}, "TargetQueryType: HEAL")).BehaviorInfo;
    EXPECT_EQ(healer.TargetHeal, AsTarget(patient));

    // The player has lost 10 against the friend's 50 and is still chosen, so rank goes before the
    // size of the wound here.
    Player().Hit(10);
    Manager().SortTargets();
    EXPECT_EQ(healer.TargetHeal, AsTarget(Player()));
    EXPECT_FALSE(healer.TargetAttack);
}

// Attack and follow targets are chosen apart. With the enemy 3.5 from the player the aircraft
// attacks it but keeps following the player; moved 1 nearer, to 2.5, the enemy is followed too.
TEST_F(AIManager, AFriendlyAircraftLeavesThePlayerOnlyForAnEnemyCloseBy) {
    BrinkoEnemy& enemy = Awake(Hulk(Player().Self().Position() + Vec3(3.5f, 0, 0)));
    const UnitBehaviorInfo& aircraft = *Awake(Hulk<BrinkoFriend_Aircraft>({0, 0, 4})).BehaviorInfo;
    EXPECT_EQ(aircraft.TargetAttack, AsTarget(enemy));
    EXPECT_EQ(aircraft.TargetFollow, AsTarget(Player()));

    enemy.Self().Move({-1, 0, 0});
    Manager().SortTargets();
    EXPECT_EQ(aircraft.TargetFollow, AsTarget(enemy));
}

TEST_F(AIManager, ThePlayerMayHaveFourMercenariesAndTwoOfAKind) {
    const std::vector<std::string> kinds{"A", "B", "C"};
    const auto hire = [&](std::string_view kind) {
        Awake(Hulk<BrinkoFriend>({5, 0, 5}, fmt::format("EntityName: {}", kind))).Owner = &Player();
    };
    // This one has no Owner and must not count. If it did, the hire of a B below would fill that
    // kind and the check for B would fail.
    Awake(Hulk<BrinkoFriend>({5, 0, 5}, "EntityName: B"));
    hire("A"), hire("A"), hire("B");
    EXPECT_FALSE(Manager().CanSpawnMercenaryWithName("A"));
    EXPECT_TRUE(Manager().CanSpawnMercenaryWithName("B"));
    EXPECT_TRUE(Manager().CanSpawnMercenary(kinds));
    // The fourth owned unit. B and C have one each and so room by kind, but the total of four now
    // refuses the whole list.
    hire("C");
    EXPECT_FALSE(Manager().CanSpawnMercenary(kinds));
}

TEST_F(AIManager, ABoostHasOneBoatForAsLongAsItRuns) {
    PlayerPerk& boost = *PlayerPerkUtility::GetPerkByType(E_PERK_TYPE::GOLD);
    PlayerPerk::OnPerkRegistered.Raise(boost);
    // Raised twice on purpose: a repeated registration must not bring a second boat.
    PlayerPerk::OnPerkRegistered.Raise(boost);
    ASSERT_EQ(Manager().GetNumEntities(), 1);
    const Ref boat = Manager().GetAIOfType<BrinkoFriend_PerkBoat>();
    boat->Hit(5000);
    EXPECT_FALSE(boat->IsDead());

    // The boat's life ends with the boost, not with damage: the hit above leaves it alive, and
    // this kills it.
    PlayerPerk::OnPerkUnregistered.Raise(boost);
    EXPECT_TRUE(boat->IsDead());
}

TEST_F(AIManager, ABoostsBoatNeverAppearsInsideTheLandBesideTheShip) {
    // The boat appears up to 2 to the north and east of the ship, where an island lies with its shore about 1 from her.
    Player().MotorComponent()->Stop();
    RunFrames();
    // Read once the motor has stopped and frames have run, because the island is placed relative
    // to it and a ship under way would leave that spot.
    const Vec3 ship = Flat(Player().Self().Position());
    Spawn(fmt::format("{{layer: StaticObstacles, position: [{}, 0, {}], components: {{MeshRenderer: {{Model: "
                      "islands/round}}, ShoreCollider: {{}}}}}}",
                      ship.x + 3, ship.z + 3));
    RunFrames();
    PlayerPerk& boost = *PlayerPerkUtility::GetPerkByType(E_PERK_TYPE::GOLD);
    for (int draw = 0; draw < 8; ++draw) {
        PlayerPerk::OnPerkRegistered.Raise(boost);
        const Ref boat = Manager().GetAIOfType<BrinkoFriend_PerkBoat>();
        ASSERT_TRUE(boat);
        const Vec3 at = boat->Self().Position();
        EXPECT_FALSE(IsInLand(at)) << "draw " << draw << " came at " << at.x << "," << at.z;
        PlayerPerk::OnPerkUnregistered.Raise(boost);
        // Waits until the dead boat is gone, or the next round's lookup could return it and test
        // the old place again.
        ASSERT_TRUE(RunUntil([] { return !Manager().GetAIOfType<BrinkoFriend_PerkBoat>(); }));
    }
}

// A size or type that a race lacks is answered with another one, and the substitute depends on the
// race: aircraft become towers for elves but ships for raiders. A size may also fall to DEFAULT,
// for which GetIcon gives the icon of the race's locale, so the answers can be chained.
TEST_F(UnitCatalogues, QuestsFallBackOnWhatARaceHas) {
    using enum E_TARGETABLE_TYPE;
    using enum E_ENTITY_SIZE;
    EXPECT_EQ(EntityInformation::GetMaxSize(E_ENTITY_RACE::ORC, EXTRA_LARGE, SHIP), LARGE);
    EXPECT_EQ(EntityInformation::GetMaxSize(E_ENTITY_RACE::MARAUDER, LARGE, TOWER), DEFAULT);
    EXPECT_EQ(EntityInformation::GetMaxTargetType(E_ENTITY_RACE::DWARF, AIRCRAFT), AIRCRAFT);
    EXPECT_EQ(EntityInformation::GetMaxTargetType(E_ENTITY_RACE::ELF, AIRCRAFT), TOWER);
    EXPECT_EQ(EntityInformation::GetMaxTargetType(E_ENTITY_RACE::RAIDER, AIRCRAFT), SHIP);
    EXPECT_EQ(EntityInformation::GetIcon(E_ENTITY_RACE::ORC, SMALL, TOWER), "Enemy_Tower");
    EXPECT_EQ(EntityInformation::GetIcon(E_ENTITY_RACE::ORC, DEFAULT, TOWER),
              EntityInformation::GetIcon(E_WORLD_LOCALE::ORC));
}

// The odd capitals in the name are still matched. The copy comes back inactive, so the caller has
// to activate it.
TEST_F(UnitCatalogues, TheSpawnerMakesInactiveCopiesAndSaysWhyItCannot) {
    const Ref mercenary = BrinkoEntitySpawner::SpawnEntity<BrinkoFriend>("dECKHAND");
    ASSERT_TRUE(mercenary);
    EXPECT_FALSE(mercenary->Self().IsActive() || mercenary->Self().IsTemplate());

    EXPECT_FALSE(BrinkoEntitySpawner::SpawnEntity<BrinkoFriend>("Nobody"));
    EXPECT_FALSE(BrinkoEntitySpawner::GetEntity<BrinkoFriend>(E_POOL_ENTITY::PIRATES_JAWS));
    // One message for two failures: the unknown name returns empty without an error, while the
    // missing component is reported.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("There is no component BrinkoFriend on PIRATES_JAWS"));
}

} // namespace

} // namespace skerrow
