/*
 * Checks how movement behaviours place units around the ship, bring them to it past land, and take
 * them home again. A behaviour is an asset shared by its units: Initialize gives a unit its place
 * in the formation and Uninitialize gives the place up. The pursuit tests rouse a unit with Aggro
 * and run the simulation until it is near enough or time runs out. The ship lies at the origin, so
 * a unit's distance from her is mostly read as the length of its position.
 */
#include "game/ai/movement/Formations.h"

#include "game/ai/BrinkoEnemy.h"
#include "game/ai/movement/AircraftMovement.h"
#include "game/ai/movement/HomingMovement.h"
#include "game/core/helpers/VectorExtensions.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using Place = std::pair<int, int>;

class Movement : public SeaTest {
protected:
    Movement() { DropAnchor(); }

    // Spawns the same small ship whatever the behaviour, and takes its attacks away so that only
    // its movement is at work.
    static BrinkoEnemy& Enemy(AIBehavior_Movement& movement, Vec3 position) {
        auto& unit = SpawnAt<BrinkoEnemy>("Units/Human/Ship_Small", position);
        unit.MovementBehavior = movement;
        unit.ClearAttackBehaviors();
        return unit;
    }

    // Forward place first, lateral second, which is the order of the pairs in the formation table.
    static Place PlaceOf(const BrinkoEnemy& unit) {
        return {unit.BehaviorInfo->ForwardUnitModifier, unit.BehaviorInfo->LateralUnitModifier};
    }
};

TEST_F(Movement, EachFormationHandsOutItsPlacesAndTheLastTakesOneThatIsLeft) {
    // The key is pasted into the asset's text after the type prefix, which is why the two
    // SingleFile rows can carry a FormationType field along with the name.
    const std::pair<std::string, std::vector<Place>> formations[] = {
        {"FollowForever", {{-1, -1}, {2, 2}, {-3, -3}}},
        {"BackDiamond", {{1, 0}, {-2, -2}, {2, 2}, {4, 0}, {-5, -5}, {5, 5}}},
        {"SingleFile, FormationType: LATERAL", {{1, -1}, {1, 1}, {3, -1}, {3, 1}}},
        {"SingleFile, FormationType: LATERAL_STAGGERED", {{0, 1}, {0, -1}, {1, 3}, {1, -3}}},
        {"Kraken_Arm", {{0, 0}, {1, 1}, {2, 2}}},
        {"CircleAround", {{1, 1}, {2, 2}, {3, 3}}}};
    for (const auto& [kind, places] : formations) {
        auto& movement = BuildAsset<AIBehavior_Movement>("{type: AIMovementBehavior_" + kind + "}");
        std::vector<Ref<BrinkoEnemy>> units;
        for (const Place& place : places) {
            movement.Initialize(*units.emplace_back(Enemy(movement, {50, 0, 50})));
            EXPECT_EQ(PlaceOf(*units.back()), place) << kind;
        }
        // When the first unit leaves, the last moves up into its place instead of the rest
        // shifting along: in CircleAround the unit at (3, 3) goes to (1, 1).
        movement.Uninitialize(*units.front());
        EXPECT_EQ(PlaceOf(*units.back()), places.front()) << kind;
    }
}

TEST_F(Movement, EveryKindClosesInOnTheShip) {
    for (AIBehavior_Movement* movement : Resources::LoadAll<AIBehavior_Movement>("AI/Movement")) {
        if (As<AIMovementBehavior_BossCircleAroundCamp>(movement))
            continue;
        // Units take their pace from the ship, so it holds its place but claims to be under way.
        Player().RigidbodyComponent()->Velocity = Axis::Forward * 1.7f;
        // Starts about 11.3 from the ship, so coming within 5.5 means it has covered at least half
        // the way.
        BrinkoEnemy& unit = Enemy(*movement, {8, 0, 8});
        unit.Aggro();
        EXPECT_TRUE(RunUntil([&] { return Length(unit.Self().Position()) < 5.5f; }, 20)) << movement->AssetName();
        DestroyNow(unit.Self());
    }
}

// Land between a chaser and the ship, bent round her so that glancing off the face ahead only drives her into the
// next, or so long that glancing off it only sends her pacing to and fro: she must work her way out along the shore
// and round it to come.
TEST_F(Movement, AChaserHeldInABendOfTheShoreWorksHerWayOutAndComes) {
    struct Box {
        Vec3 Centre;
        Vec3 Size;
    };
    struct Bend {
        const char* Shore;
        std::vector<Box> Land;
        Vec3 Start;
        Vec3 Facing;
        // Seconds allowed for rounding the land; the long wall sets 30 instead.
        float Within = 60;
    };
    const Bend bends[] = {
        {"two faces meeting",
         {{{-10, 0, -21.5f}, {20, 3, 3}}, {{-7.5f, 0, -29}, {3, 3, 20}}},
         {-9.7f, 0, -23.8f},
         {2, 0, 1}},
        {"a bay that opens away from the ship",
         {{{-10, 0, -21.5f}, {14, 3, 3}}, {{-15.5f, 0, -29}, {3, 3, 14}}, {{-4.5f, 0, -29}, {3, 3, 14}}},
         {-7, 0, -24},
         {1, 0, 1}},
        {"a spit that runs out from the shore",
         {{{-8, 0, 0}, {8, 3, 8}}, {{-13.5f, 0, 0}, {3, 3, 1}}},
         {-15.6f, 0, 0.1f},
         {1, 0, 0.1f}},
        {"a long wall with the ship straight behind it", {{{0, 0, -12}, {16, 3, 1}}}, {0.3f, 0, -20}, {0, 0, 1}, 30},
    };
    for (const Bend& bend : bends) {
        std::vector<Ref<SceneObject>> land;
        for (const Box& box : bend.Land) {
            // The doubled braces come out of fmt::format as single ones; only the three sizes are
            // filled in.
            constexpr auto yaml = "{{layer: StaticObstacles, components: {{BoxCollider: {{Size: [{}, {}, {}]}}}}}}";
            SceneObject& piece = Spawn(fmt::format(yaml, box.Size.x, box.Size.y, box.Size.z));
            piece.SetPosition(box.Centre);
            land.emplace_back(piece);
        }
        Player().RigidbodyComponent()->Velocity = Axis::Forward * 1.7f;
        BrinkoEnemy& unit = Enemy(Resources::Require<AIBehavior_Movement>("AI/Movement/Follow"), bend.Start);
        unit.Self().LookAt(bend.Start + bend.Facing);
        unit.Aggro();
        // The limit of 8 cannot be met from the wrong side of the land: the long wall's far face
        // is at z -12.5, so a chaser still behind it is at least 12.5 away.
        EXPECT_TRUE(RunUntil([&] { return Length(Flat(unit.Self().Position())) < 8; }, bend.Within)) << bend.Shore;
        DestroyNow(unit.Self());
        for (const Ref<SceneObject>& piece : land)
            DestroyNow(*piece);
    }
}

TEST_F(Movement, ARecalledUnitSailsHomeAndLeavesTheFight) {
    for (const char* kind : {"AI/Movement/Boss", "AI/Movement/ZigZag"}) {
        BrinkoEnemy& unit = Enemy(Resources::Require<AIBehavior_Movement>(kind), {4, 0, 0});
        RunFrames();
        unit.Aggro();
        unit.Recall();
        // Home is moved after Recall, to a point about 7.8 from the start, so the unit has to
        // steer by the current StartPos and not by one noted when it was recalled.
        unit.BehaviorInfo->StartPos = {10, 0, 5};
        ASSERT_TRUE(RunUntil([&] { return !unit.IsAggro(); }, 30)) << kind;
        EXPECT_LT(Distance(unit.Self().Position(), {10, 0, 5}), 1.1f);
        DestroyNow(unit.Self());
    }
}

TEST_F(Movement, AnAircraftBelowItsTargetDoesNotDive) {
    BrinkoEnemy& unit = Enemy(BuildAsset<AIMovementBehavior_Aircraft>("ChaseSpeed: 1"), {6, 0, 0});
    RunFrames();
    // Lifts the ship 3 above the aircraft; the nose must stay level during the chase.
    Player().Self().SetPosition({0, 3, 0});
    unit.Aggro();
    RunSeconds(1);
    EXPECT_NEAR(DeltaAngle(0, unit.Self().Euler().x), 0, 0.01f);
}

} // namespace
} // namespace skerrow
