/*
 * Exercises ships that sail together: groups under shared steering, formation offsets, the world
 * grid lookup and gold convoys on spline routes. A group gives its orders through the
 * BrinkoUnitFacade on each ship, which works with that ship's speed and steering components.
 * Convoys start from GoldBoatPathSpawner, which uses up routes from GoldBoatPaths by locale and
 * picks boats by the player's level. Several scenes are written as inline text, where child names
 * matter because cells and routes are found by them.
 */
#include "engine/animation/SplineMover.h"
#include "game/ai/bounty/BountyData.h"
#include "game/ai/camps/CampZones.h"
#include "game/ai/convoys/GoldBoatPathSpawner.h"
#include "game/ai/groups/BrinkoGridManager.h"
#include "game/ai/groups/BrinkoUnitFacade.h"
#include "game/ai/groups/EnemyShipGroup.h"
#include "game/ai/groups/Steering.h"
#include "game/ai/kinds/BrinkoLootEntity.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/StatusEffect.h"
#include "game/world/pickups/CollectableItem_Chest.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

class ShipGroups : public UnitsTest {
protected:
    // The facade goes on last, when the speed and steering components are already on the ship.
    // MaxSpeed 1.5 is the figure a later test expects back after ResumeShip.
    static BrinkoUnitFacade& Steered(Vec3 position) {
        BrinkoEnemy& ship = Hulk(position);
        ship.Self().Add<ShipSpeedComponent>().MaxSpeed = 1.5f;
        // Three hulls cannot share one point, so each counts as there once it is in the huddle.
        ship.Self().Add<ShipSteering>().ArrivalDistance = 1.2f;
        return ship.Self().Add<BrinkoUnitFacade>();
    }
};

TEST_F(ShipGroups, AGroupSendsEveryShipToOnePlaceAndHasArrivedWithItsLast) {
    std::vector<Ref<BrinkoUnitFacade>> ships;
    for (const float x : {-2.f, 0.f, 2.f})
        ships.emplace_back(&Steered({x, 0, 6}));
    const std::shared_ptr<EnemyShipGroup> group = EnemyGroupingStrategy().Group(ships);
    for (const Ref<BrinkoUnitFacade>& ship : ships)
        Awake(*ship->GetShipComponent());
    group->MoveToInternal({0, 0, 14}, true);
    for (const Ref<BrinkoUnitFacade>& ship : ships)
        EXPECT_EQ(ship->Destination(), Vec3(0, 0, 14));
    EXPECT_FALSE(group->hasArrived());
    EXPECT_EQ(&(*group)[7], group.get());
    EXPECT_TRUE(RunUntil([&] { return group->hasArrived(); }, 20)) << "they sail there under their own steering";

    // Built with 4 but holding no members: it counts as arrived, as there is no ship to wait for,
    // while Wait throws.
    EnemyShipGroup empty(4);
    empty.MoveToInternal({1, 0, 1}, false);
    EXPECT_TRUE(empty.hasArrived());
    EXPECT_EQ(empty.memberCount(), 0);
    EXPECT_THROW(empty.Wait(), std::logic_error);
}

TEST_F(ShipGroups, FormationOffsetsFollowTheirTableAndTheSpacingTurnsThem) {
    // The arguments are the ship's index, the group's size and a spacing; a spacing of 0 gives the
    // table's offset unturned.
    EXPECT_EQ(EnemyShipGroup::GetFormationOffsetPos(0, 2, 0), Vec3(-1, 0, 0));
    EXPECT_EQ(EnemyShipGroup::GetFormationOffsetPos(3, 5, 0), Vec3(-2, 0, -2));
    EXPECT_EQ(EnemyShipGroup::GetFormationOffsetPos(9, 4, 0), Vec3(0, 0, -1));
    // Sizes 1 and 6 yield a zero offset for indices 0 to 4, so those ships keep to the target
    // itself.
    for (const int size : {1, 6})
        for (int index = 0; index < 5; ++index)
            EXPECT_EQ(EnemyShipGroup::GetFormationOffsetPos(index, size, 3), Vec3(0));
    const Vec3 turned = EnemyShipGroup::GetFormationOffsetPos(1, 3, 10);
    // The offset (-1, 0, -1) has a length of about 1.414, and the turned one must keep it: spacing
    // changes the direction, not the distance.
    EXPECT_NEAR(Length(turned), Length(Vec3(-1, 0, -1)), 1e-4f) << "turned, not scaled";
    EXPECT_NE(turned, Vec3(-1, 0, -1));
}

TEST_F(ShipGroups, ASteeredShipGathersWayOnlyWhenRousedAndSlowsAtTheEndOfTheRun) {
    BrinkoUnitFacade& facade = Steered({0, 0, 6});
    ShipSpeedComponent& speed = *facade._speedComp;
    // GetPreferredSpeed moves the stored PreferredSpeed a step per call, so thirty calls give a
    // ship the chance to gather way; an unroused one stays at 0.
    for (int i = 0; i < 30; ++i)
        speed.GetPreferredSpeed({0, 0, 1});
    EXPECT_EQ(speed.PreferredSpeed, 0) << "asleep";
    Awake(*facade.GetShipComponent());
    RunSeconds(1);
    for (int i = 0; i < 30; ++i)
        speed.GetPreferredSpeed({0, 0, 1});
    EXPECT_GT(speed.PreferredSpeed, 0);

    facade.StopShip();
    EXPECT_EQ(facade.GetSpeed(), 0);
    facade.ResumeShip();
    EXPECT_EQ(facade.GetSpeed(), 1.5f);

    speed.PreferredSpeed = 1.5f;
    GameManager::Instance()->CurrentGameState = GameManager::GameState::POSTEND;
    const float before = speed.PreferredSpeed;
    // Even with a forward course asked for, a call in POSTEND takes MaxDeceleration times one
    // frame's time off the speed.
    speed.GetPreferredSpeed({0, 0, 1});
    EXPECT_NEAR(before - speed.PreferredSpeed, speed.MaxDeceleration * Time::Delta(), 1e-5f);
}

// As the capture net holds one: the facade stops it, and a STOP for the snare's length holds its hull.
TEST_F(ShipGroups, TheNavysHuntersSailThroughTheirSteeringAsOneGroupUntilANetHoldsOne) {
    SceneObject& camp = BountyData::SpawnBounty(E_WANTED_STAGE::ROYAL_NAVY).Self();
    camp.SetPosition(Player().Self().Position() + Vec3(0, 0, -9));
    // Placed before it is switched on, so the camp comes to life at its new position, 9 units from
    // the player.
    camp.SetActive(true);
    const std::vector<Ref<BrinkoUnitFacade>> navy = camp.GetAllInChildren<BrinkoUnitFacade>();
    ASSERT_GE(navy.size(), 2u);
    const float startGap = Distance(navy[0]->Self().Position(), Player().Self().Position());
    RunSeconds(4);
    for (const Ref<BrinkoUnitFacade>& ship : navy) {
        // Sharing navy[0]'s group, together with a memberCount equal to the number of ships, rules
        // out both split groups and extra members.
        EXPECT_EQ(ship->transientGroup, navy[0]->transientGroup);
        EXPECT_TRUE(ship->HasOrders()) << "its movement orders it every frame";
    }
    EXPECT_EQ(navy[0]->transientGroup->memberCount(), static_cast<int>(navy.size()));
    EXPECT_LT(Distance(navy[0]->Self().Position(), Player().Self().Position()), startGap - 2)
        << "its steering sails it in";

    BrinkoUnitFacade& caught = *navy[0];
    const float speed = caught.GetSpeed();
    caught.StopShip();
    StatusEffect::TryApplyStatusEffects(caught.GetShipComponent(), {{E_STATUS_EFFECT::STOP, 3, 0}});
    const Vec3 heldAt = caught.Self().Position();
    // The effect lasts 3 seconds: at 2.8 the ship must still lie at heldAt, and 0.4 more brings
    // the total to 3.2, past its end. ResumeShip then lifts the other hold, so the last run can
    // show movement.
    RunSeconds(2.8f);
    EXPECT_LT(Distance(caught.Self().Position(), heldAt), 0.01f) << "held for the snare";
    RunSeconds(0.4f);
    caught.ResumeShip();
    EXPECT_EQ(caught.GetSpeed(), speed);
    RunSeconds(2);
    EXPECT_GT(Distance(caught.Self().Position(), heldAt), 0.5f) << "under way again";
}

TEST_F(ShipGroups, TheGridManagerFindsACellByItsExactName) {
    SceneObject& grids = Spawn(R"(
components: {BrinkoGridManager: {}}
children:
  BrinkoWorldGrid_3_4: {components: {BrinkoWorldGrid: {CoordX: 3, CoordY: 4}}}
  BrinkoWorldGrid_3_44: {components: {BrinkoWorldGrid: {}}}
  BrinkoWorldGrid_5_5: {}
)");
    const BrinkoGridManager& manager = grids.Require<BrinkoGridManager>();
    // The name BrinkoWorldGrid_3_4 is also the start of BrinkoWorldGrid_3_44, so a lookup by
    // prefix could pick the wrong cell; CoordY is set to 4 on the wanted one alone.
    EXPECT_EQ(manager.GetGridComponent(3, 4)->CoordY, 4);
    // Both failures return null and log an error: (5,5) has a child without the component, (7,1)
    // has no child at all. The errors are read back in call order.
    EXPECT_FALSE(manager.GetGridComponent(5, 5));
    EXPECT_FALSE(manager.GetGridComponent(7, 1));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], testing::HasSubstr("(5,5). Missing grid component on child."));
    EXPECT_THAT(errors[1], testing::HasSubstr("(7,1). Missing child."));
}

class Convoys : public UnitsTest {
protected:
    static GoldBoatPathSpawner& Spawner() {
        SceneObject& sea = Spawn(R"(
components:
  GoldBoatPathSpawner:
    DefaultPath: ./Default
    DefaultGoldBoat: Convoys/GoldBoat
    DefaultGuardBoats: [Convoys/Guard, Convoys/GuardHeavy]
children:
  Default: {components: {SplinePath: {IsClosed: true, Points: [[0, 0, 20], [20, 0, 40], [0, 0, 60], [-20, 0, 40]]}}}
)");
        return sea.Require<GoldBoatPathSpawner>();
    }
};

TEST_F(Convoys, TheDefaultConvoysGuardsFollowThePlayersLevel) {
    const GoldBoatPathSpawner& spawner = Spawner();
    // Tells for the first and third boats whether they are the heavy guard, index 1 of
    // DefaultGuardBoats. RARE makes the third heavy, LEGENDARY both.
    const auto guards = [&](E_ITEM_RARITY rarity) {
        const auto boats = spawner.DefaultConvoy(rarity);
        return std::vector{boats[0] == spawner.DefaultGuardBoats[1], boats[2] == spawner.DefaultGuardBoats[1]};
    };
    EXPECT_EQ(guards(E_ITEM_RARITY::UNCOMMON), (std::vector{false, false}));
    EXPECT_EQ(guards(E_ITEM_RARITY::RARE), (std::vector{false, true}));
    EXPECT_EQ(guards(E_ITEM_RARITY::LEGENDARY), (std::vector{true, true}));
}

TEST_F(Convoys, ALocaleTakesEveryRouteOfItsNameAndSailsTheRecordOfThePlayersBand) {
    SceneObject& sea = Spawn(R"(
components:
  GoldBoatPathSpawner:
    GoldBoats:
      - {Rarity: RARE, Spawnables: [{Pool: [Convoys/GuardHeavy, Convoys/GoldBoat, Convoys/GuardHeavy]}]}
      - {Rarity: UNCOMMON, Spawnables: [{Pool: [Convoys/Guard, Convoys/GoldBoat]}]}
children:
  Orc_North: {components: {SplinePath: {IsClosed: true, Points: [[0, 0, 20], [20, 0, 40], [0, 0, 60]]}}}
  orc_south: {components: {SplinePath: {IsClosed: true, Points: [[0, 0, -20], [20, 0, -40], [0, 0, -60]]}}}
  Elf_Viking_Reach: {components: {SplinePath: {IsClosed: true, Points: [[40, 0, 20], [60, 0, 40], [40, 0, 60]]}}}
)");
    GoldBoatPathSpawner& spawner = sea.Require<GoldBoatPathSpawner>();
    for (SplinePath* route : sea.GetAllInChildren<SplinePath>())
        spawner.GoldBoatPaths.emplace_back(route);

    spawner.SpawnInLocale(E_WORLD_LOCALE::ORC);
    ASSERT_EQ(spawner.Convoys().size(), 1u);
    // Entities leaves out the gold boat, so the UNCOMMON pool of two gives 1; the RARE pool of
    // three would give 2, which is how the count tells the records apart.
    EXPECT_EQ(spawner.Convoys()[0]->Entities.size(), 1u) << "the level-1 record: one guard";
    ASSERT_EQ(spawner.GoldBoatPaths.size(), 1u) << "both orc routes are taken, whatever their letter case";
    // A route named for two locales serves whichever of them tries first.
    spawner.SpawnInLocale(E_WORLD_LOCALE::VIKING);
    // The viking call has already used up Elf_Viking_Reach, so the elf call finds no route and the
    // total stays at two convoys.
    spawner.SpawnInLocale(E_WORLD_LOCALE::ELF);
    EXPECT_EQ(spawner.Convoys().size(), 2u);
    EXPECT_TRUE(spawner.GoldBoatPaths.empty());

    // Without a record for the player's band a locale's routes still go, and no convoy sails.
    spawner.GoldBoats.pop_back();
    // The record just removed is the UNCOMMON one, listed last; a route is put back so that the
    // orc call has something to take.
    spawner.GoldBoatPaths.emplace_back(sea.FindChild("Orc_North")->Get<SplinePath>());
    spawner.SpawnInLocale(E_WORLD_LOCALE::ORC);
    EXPECT_EQ(spawner.Convoys().size(), 2u);
    EXPECT_TRUE(spawner.GoldBoatPaths.empty());
}

TEST_F(Convoys, AConvoySailsStrungOutAndItsGoldBoatsCampHoldsOnlyTheGuards) {
    GoldBoatPathSpawner& spawner = Spawner();
    RunSeconds(2.2f);
    ASSERT_FALSE(spawner.Convoys().empty());
    const AIEntityCampZone& camp = *spawner.Convoys().front();
    EXPECT_EQ(camp.Entities.size(), 2u);
    for (const Ref<BrinkoAIEntity>& guard : camp.Entities)
        EXPECT_FALSE(As<BrinkoLootEntity>(guard.Get()));
    RunSeconds(3);
    std::vector<Vec3> boats;
    for (const Ref<SplineMover>& boat : spawner.Self().GetAllInChildren<SplineMover>())
        boats.push_back(boat->Self().Position());
    ASSERT_EQ(boats.size(), 3u);
    EXPECT_GT(Distance(boats[0], boats[1]), 2) << "five seconds of route apart";

    BrinkoLootEntity& gold = *spawner.Self().GetInChildren<BrinkoLootEntity>();
    gold.Kill();
    // The second Kill meets a boat already dead; exactly one chest shows that the loot drops at
    // the first death alone.
    gold.Kill();
    RunFrames(3);
    EXPECT_EQ(Scene::FindAll<CollectableItem_Chest>().size(), 1u) << "its chest, once";
}

} // namespace
} // namespace skerrow
