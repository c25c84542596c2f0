/*
 * Sails the player's ship with real key presses, pushes and world events, then checks where she
 * ends up and what she carries. The ShipTest fixture takes her items off first, and its helpers
 * change ships, spawn enemies and hold keys. Game time moves as a test runs frames or seconds, so
 * posted input and changed fields show their effect in the run that follows. The frame-rate test
 * also relies on a draw-phase probe that gathers the ship's offset from the camera in a variable
 * shared with that test.
 */
#include "game/core/helpers/VectorExtensions.h"
#include "game/world/Interaction.h"
#include "game/world/OpenWater.h"
#include "tests/game/ship/ShipTest.h"

namespace skerrow {
namespace {

using ShipSailing = ShipTest;

TEST_F(ShipSailing, AnswersTheHelmAtOnceLeansIntoTheTurnAndRightsItself) {
    const float heading = Player().Self().Euler().y;
    // The key goes down without a release, so it stays held until the Hold below posts one.
    Input::Post(device::KeyMoved{Key::D, 1});
    RunFrames();
    EXPECT_GT(DeltaAngle(heading, Player().Self().Euler().y), 1);

    Hold(Key::D, 0.5f);
    const SceneObject& model = Player().Self().Child(0);
    // The lean shows on the child model, not on the ship's own object. A dot product of 0.15 is a
    // lean of about 9 degrees to the right; 0.999 below allows about 2.5 degrees off upright.
    EXPECT_GT(Dot(model.Up(), Player().Self().Right()), 0.15f);
    RunSeconds(4);
    EXPECT_GT(model.Up().y, 0.999f);
}

TEST_F(ShipSailing, SlidesAlongAShoreWithoutStickingOrPassingThrough) {
    SceneObject& island =
        Spawn("{layer: Terrain, components: {MeshRenderer: {Model: islands/round}, ShoreCollider: {}}}");
    island.SetPosition(Player().Self().ToWorld({1.5f, 0, 9}));
    // Taken before she meets the island, so that getting past it is measured along her first
    // course, however she is deflected.
    const Vec3 ahead = Player().Self().Forward();

    float nearest = INFINITY;
    EXPECT_TRUE(RunUntil(
        [&] {
            nearest = std::min(nearest, Distance(Player().Self().Position(), island.Position()));
            return Dot(Player().Self().Position() - island.Position(), ahead) > 1;
        },
        20));
    // The island's centre lies 1.5 to the side of her course, so sailing straight through would
    // bring her within 1.5 of it.
    EXPECT_GT(nearest, 2);
}

// The pirates' cove: a bay between two arms, with a jetty at its head. She sails in at the helm's pace or dashing, on
// short and long frames, and is knocked at the western arm by shots.
TEST_F(ShipSailing, NeverEndsInsideTheLandOfABayHoweverSheComesIn) {
    ChangeTo("Bullhead");
    SceneObject& cove = Spawn(
        "{layer: StaticObstacles, components: {MeshRenderer: {Model: islands/cove}, ShoreCollider: {Glide: 0.6}}}");
    RunFrames();
    struct Approach {
        float heading;
        bool dash;
        float frame;
        float knock;
    };
    for (const Approach approach :
         {Approach{-20, false, 1 / 60.f, 0}, Approach{-20, true, 1 / 60.f, 0}, Approach{-35, true, 1 / 12.f, 0},
          Approach{-50, true, 1 / 12.f, 0}, Approach{-10, true, 1 / 8.f, 0}, Approach{0, true, 1 / 12.f, 0},
          Approach{20, true, 1 / 12.f, 0}, Approach{-10, false, 1 / 60.f, 3}, Approach{-10, true, 1 / 12.f, 10},
          Approach{0, false, 1 / 60.f, 10}}) {
        // The approaches share one ship and one cove, so place, rotation and the motor's own
        // direction are all set again before each.
        Player().Self().SetPosition(cove.ToWorld({0.3f, 0, -5}));
        Player().Self().SetEuler({0, approach.heading, 0});
        Motor().Direction = approach.heading;
        RunFrames(2);
        if (approach.dash)
            UseAbility();
        float sinceKnock = 0;
        // Five seconds of sailing whatever the frame length: 300 frames at 1/60, 60 at 1/12, 40 at
        // 1/8.
        for (int frame = 0; frame < RoundToInt(5 / approach.frame); ++frame) {
            RunFrames(1, approach.frame);
            if (approach.knock > 0 && (sinceKnock += approach.frame) > 0.5f) {
                sinceKnock = 0;
                Player().AddForce(cove.Right() * -approach.knock, Player().Self().Position());
            }
            // Checked after every frame, not just at the end, so that even a brief passage through
            // land fails.
            ASSERT_FALSE(IsInLand(Player().Self().Position()))
                << approach.heading << " " << approach.dash << " " << approach.frame << " " << approach.knock << " at "
                << frame;
        }
    }
}

// However she got there, she is back on open water at once, and a ship on the water is left where she is.
TEST_F(ShipSailing, AShipInsideLandIsSetBackOnTheWater) {
    struct Case {
        const char* model;
        Vec3 place;
        bool inLand;
    };
    // Places are in the island's own axes, which are turned 30 degrees in the world. The last two
    // are water close to land of the same model, where she must not be moved.
    for (const Case test : {Case{"islands/round", {0, 0, 0}, true}, Case{"islands/cove", {-2.5f, 0, 0}, true},
                            Case{"islands/lagoon", {-2.2f, 0, -1.6f}, true},
                            Case{"islands/lagoon", {0, 0, 0.5f}, false}, Case{"islands/cove", {0, 0, -2.6f}, false}}) {
        SceneObject& island = Spawn(fmt::format(
            "{{layer: StaticObstacles, position: [40, 0, 40], rotation: [0, 30, 0], components: {{MeshRenderer: "
            "{{Model: {}}}, ShoreCollider: {{}}}}}}",
            test.model));
        RunFrames();
        const Vec3 start = island.ToWorld(test.place);
        Player().Self().SetPosition(start);
        // With no speed of her own, a shift of more than 0.5 in the next second comes from being
        // set back on the water.
        Player().Speed() = 0;
        EXPECT_EQ(IsInLand(start), test.inLand) << test.model;
        RunSeconds(1);
        EXPECT_FALSE(IsInLand(Player().Self().Position())) << test.model;
        EXPECT_EQ(Distance(Flat(Player().Self().Position()), Flat(start)) > 0.5f, test.inLand) << test.model;
        // The cases spawn at the same spot, so the old island must be gone before the next one
        // comes.
        Destroy(island);
        RunFrames();
    }
}

Bounds drawnFromCamera;
// Registered at namespace scope, so it is not tied to one test and must allow for a scene without
// a camera or player.
const FrameSystem drawProbe("ShipDrawProbe", Phase::Draw, [] {
    if (const SceneObject* camera = Scene::FindTagged("GameCamera"); camera && GameManager::GetPlayer())
        drawnFromCamera.Enclose(GameManager::GetPlayer()->Self().Position() - camera->Position());
});

TEST_F(ShipSailing, KeepsItsPaceAndItsPlaceOnScreenAtAnyFrameRate) {
    RunSeconds(10);
    for (float rate : {30.f, 48.f, 60.f, 144.f}) {
        // Three seconds to settle at the new rate before measuring: 90 frames at 30 a second, 432
        // at 144.
        RunFrames(RoundToInt(3 * rate), 1 / rate);
        const Vec3 start = Player().Self().Position();
        // Inside-out bounds, so the first offset enclosed sets both corners. If the offset then
        // never changes, their size stays zero.
        drawnFromCamera = {Vec3(INFINITY), Vec3(-INFINITY)};
        RunFrames(RoundToInt(2 * rate), 1 / rate);
        EXPECT_NEAR(Distance(Player().Self().Position(), start) / 2, Player().Speed(), 0.1f) << rate;
        // A pixel is about 0.01 across.
        EXPECT_LT(Length(drawnFromCamera.Size()), 0.005f) << rate;
    }
}

TEST_F(ShipSailing, ASecondPushKeepsTheHelmAwayLonger) {
    // Read before the first push, because the second arrives while the first is still in effect
    // and must not make the pushed state the one that is restored.
    const FrozenAxes frozen = Player().RigidbodyComponent()->Frozen;
    Player().AddForce({2, 0, 0}, Player().Self().Position());
    RunSeconds(0.5f);
    Player().AddForce({2, 0, 0}, Player().Self().Position());
    RunSeconds(1.4f);
    // This is 1.9 seconds after the first push but 1.4 after the second. The helm returns by 1.6
    // after the second, so the wait is counted from the latest push.
    EXPECT_FALSE(Motor().ShouldProcessMove);
    RunSeconds(0.2f);
    EXPECT_TRUE(Motor().ShouldProcessMove);
    EXPECT_EQ(Player().RigidbodyComponent()->Frozen, frozen);
}

TEST_F(ShipSailing, ListsEachLivingTargetInRangeOnceNearestFirst) {
    TargetDummy& far = SpawnEnemy({4, 0, 0});
    TargetDummy& near = SpawnEnemy({-2, 0, 0});
    // A second collider on the same hull must not list it twice.
    near.Self().Add<SphereCollider>();
    // This hull and the next are about 3.6 away, nearer than the listed one at 4, so distance is
    // not what keeps them out.
    SpawnEnemy({3, 0, 2}).Targetable = false;
    SpawnEnemy({-3, 0, 2}).HealthLeft = 0;
    SpawnEnemy({8, 0, 0});

    Player().GatherTargets();
    ASSERT_EQ(Player().Targets().size(), 2);
    EXPECT_EQ(Player().Targets()[0]->Damageable.Get(), &near);
    EXPECT_EQ(Player().Targets()[1]->Damageable.Get(), &far);

    near.HealthLeft = 0;
    Destroy(&far.Self());
    RunFrames(2);
    EXPECT_TRUE(Player().Targets().empty());
}

TEST_F(ShipSailing, InteractsWithThePlaceWhoseRingItIsInElseTheNearestThing) {
    std::vector<float> used;
    for (float side : {4.f, -2.f}) {
        SceneObject& hut = Spawn("{components: {SphereCollider: {}, Interaction: {}}}");
        hut.SetPosition(Player().Self().ToWorld({side, 0, 0}));
        // The side is captured by value because the loop variable is gone by the time the key is
        // pressed.
        hut.Require<Interaction>().OnInteract = {Owner(), [&used, side] { used.push_back(side); }};
    }
    Hold(Key::E, 0.05f);
    EXPECT_THAT(used, testing::ElementsAre(-2));

    // Inside a cove's wide ring, the cove is what the key opens, though a hut's wall is nearer.
    SceneObject& cove = Spawn("{components: {SphereCollider: {Radius: 12, IsTrigger: true}, Interaction: {}}}");
    cove.SetPosition(Player().Self().ToWorld({0, 0, 8}));
    cove.Require<Interaction>().OnInteract = {Owner(), [&used] { used.push_back(8); }};
    // The ship is 8 from the cove's centre, inside its radius of 12, but the key must wait until
    // the interaction has registered her.
    ASSERT_TRUE(RunUntil([&] { return cove.Require<Interaction>().HoldsPlayer(); }));
    Hold(Key::E, 0.05f);
    EXPECT_THAT(used, testing::ElementsAre(-2, 8));
}

TEST_F(ShipSailing, AnItemThatStaysInItsSlotRunsOnAndAnUnownedOneIsNotEquipped) {
    const Ref<ShipItem> cannon = Equip("Cannon");
    EXPECT_NE(cannon, ShipItem::GetItemById("Cannon"));
    // Three ids give two slots: the Cannon keeps its running instance, the unowned armour leaves a
    // null, and the repeated Cannon adds nothing.
    Player().SetItems(E_SLOT_TYPE::PASSIVE, {"Cannon", "Armor_Magic", "Cannon"});
    EXPECT_EQ(Player().GetItemsBySlot(E_SLOT_TYPE::PASSIVE), Ship::ItemList({cannon, nullptr}));

    Player().SetItems(E_SLOT_TYPE::PASSIVE, {"empty", "Cannon"});
    RunFrames();
    // Moving to another slot ends the old instance, so this reference turns null while a Cannon
    // sits at index 1.
    EXPECT_FALSE(cannon);
    EXPECT_EQ(Player().FindSlotIndexByItem("Cannon"), 1);
}

TEST_F(ShipSailing, AWorldWrapCarriesUnitsAsFarAsTheShipEvenJustAfterAChangeOfShips) {
    ChangeTo("Tarpot");
    const auto spawnUnit = [](SceneObject* parent) -> SceneObject& {
        // Two colliders on one unit, and below a unit riding on another, are both chances to be
        // shifted twice, which would end at -600 instead of -300.
        return Spawn(R"(
            layer: Enemy
            components: {Body: {IsKinematic: true}, BrinkoEnemy: {}, CapsuleCollider: {}, SphereCollider: {}}
            children: {Model: {}})",
                     parent);
    };
    SceneObject& unit = spawnUnit(nullptr);
    SceneObject& rider = spawnUnit(&unit);
    const Vec3 start = Player().Self().ToWorld({20, 0, 0});
    unit.SetPosition(start);

    GameManager::OnPrePlayerTeleport.Raise();
    Player().Self().Move({-300, 0, 0});
    // The event carries -150 while the ship moved -300; the units must follow the ship's real
    // movement between the two events.
    GameManager::OnPlayerTeleported.Raise({-150, 0});
    EXPECT_NEAR(unit.Position().x, start.x - 300, 0.01f);
    EXPECT_NEAR(rider.Position().x, start.x - 300, 0.01f);
}

} // namespace
} // namespace skerrow
