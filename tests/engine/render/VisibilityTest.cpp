/*
 * Checks what the camera of SeaView sees, and how trails and wakes grow and fade. Frames run
 * through RunFrames send the visibility hooks, which SightLog writes down, while Plan gathers a
 * pass for the camera at once, so a test can look at its contents without running a frame.
 * Distances are chosen around the view's edge, 5 units from the origin at the waterline.
 */
#include "engine/physics/Body.h"
#include "engine/render/Ribbons.h"
#include "engine/render/sea/SeaSurface.h"
#include "engine/render/sea/WakeRibbon.h"
#include "engine/scene/Reflect.h"
#include "tests/engine/render/SeaView.h"

namespace skerrow {
namespace {

// Writes a plus for each entry into view and a minus for each exit, so the string shows their
// order as well as their number. Victim, where a test sets it, is destroyed from inside the entry
// hook.
class SightLog : public Component {
    REFLECTED(SightLog);

public:
    void OnBecameVisible() override {
        Entries += '+';
        DestroyNow(Victim);
    }
    void OnBecameInvisible() override { Entries += '-'; }

    std::string Entries;
    Ref<SceneObject> Victim;
};

REFLECT(SightLog, Component);

using Visibility = SeaView;

TEST_F(Visibility, AnObjectIsToldOnceWhenItEntersAndLeavesTheView) {
    // Its near edge is at 6, a unit out of view; at 5.5 the edge comes to 4.5 and shows.
    SceneObject& rock = AddRock({0, 0, 7}).Self();
    const SightLog& log = rock.Add<SightLog>();
    RunFrames(2);
    EXPECT_EQ(log.Entries, "");

    rock.SetPosition({0, 0, 5.5f});
    RunFrames(2);
    EXPECT_EQ(log.Entries, "+") << "its edge is in view";

    // The rock is not yet on layer 3, so the mask hides it without any movement.
    Eye->CullingMask = LayerMask::Of(3);
    RunFrames(2);
    EXPECT_EQ(log.Entries, "+-");

    rock.SetLayer(3);
    RunFrames(1);
    // Off and on again between two frames: no exit is logged, yet the next frame counts as a new
    // entry.
    rock.SetActive(false);
    rock.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(log.Entries, "+-++") << "an object out of a pool is seen anew";
}

TEST_F(Visibility, SightFollowsWhereThingsAreWhetherOrNotTheFramesAreShown) {
    std::vector<int> framesToSight;
    for (const bool shown : {false, true}) {
        Engine::SetFramesShown(shown);
        MeshRenderer& rock = AddRock({0, 0, 9});
        rock.Self().Add<Body>().Velocity = {0, 0, -6};
        const SightLog& log = rock.Self().Add<SightLog>();
        int frames = 0;
        // The edge has 3 units to go at 6 a second, roughly 24 of these frames. The cap of 100
        // ends the loop if sight never comes.
        while (log.Entries.empty() && frames < 100) {
            // Frames that fall between steps draw the rock some way behind where it is.
            RunFrames(1, 1.f / 48);
            ++frames;
        }
        framesToSight.push_back(frames);
        Destroy(&rock.Self());
        RunFrames(1);
    }
    EXPECT_LT(framesToSight[0], 100);
    EXPECT_EQ(framesToSight[0], framesToSight[1]);
}

TEST_F(Visibility, AHookMayDestroyWhatComesIntoViewWithIt) {
    SightLog& first = AddRock({}).Self().Add<SightLog>();
    // Created between the other two, the victim goes while entries are still being told, and the
    // last rock must hear of its own all the same.
    first.Victim = AddRock({}).Self();
    const SightLog& last = AddRock({}).Self().Add<SightLog>();
    RunFrames(1);
    EXPECT_EQ(last.Entries, "+");
    EXPECT_EQ(Plan().Opaque.size(), 2);
}

// A mesh keeps its bounds in the world from frame to frame, so each way that they can change must reach them.
TEST_F(Visibility, AMeshsBoundsFollowItsParentItsScaleAndANewMesh) {
    SceneObject& holder = SceneObject::Create("Holder");
    MeshRenderer& rock = AddRock({});
    rock.Self().SetParent(&holder);
    // A copy, which later moves leave alone.
    const Bounds at = rock.WorldBounds();
    EXPECT_NEAR(at.Size().x, 2, 1e-4f);

    holder.SetPosition({10, 0, 0});
    EXPECT_NEAR(rock.WorldBounds().Centre().x, at.Centre().x + 10, 1e-4f) << "the parent moved";
    rock.Self().SetLocalScale(Vec3(3));
    EXPECT_NEAR(rock.WorldBounds().Size().x, 6, 1e-4f) << "the mesh was scaled";
    // The new mesh is 4 wide and the scale of 3 still applies, so 12. Its donor stands far off at
    // 60.
    rock.SetMesh(AddRock({0, 0, 60}, 4).GetMesh());
    EXPECT_NEAR(rock.WorldBounds().Size().x, 12, 1e-4f) << "a larger mesh in its place";

    holder.SetPosition({0, 0, 60});
    RunFrames(1);
    EXPECT_FALSE(rock.IsVisible());
    // The rock now reaches 6 to each side, so from 6 it extends back to the origin.
    holder.SetPosition({0, 0, 6});
    RunFrames(1);
    EXPECT_TRUE(rock.IsVisible()) << "sight follows a move of the parent alone";
}

TEST_F(Visibility, LandOutOfViewIsCulledButItsShallowsAreNot) {
    SceneObject::Create("Sea").Add<SeaSurface>();
    // The edge of this rock is at 5.5, half a unit out of view, but its foam reaches further in.
    // The one at 60 is too far for either.
    AddRock({0, 0, 6.5f}).Foam = true;
    AddRock({0, 0, 60}).Foam = true;
    const CameraPass pass = Plan();
    EXPECT_TRUE(pass.Opaque.empty());
    EXPECT_EQ(pass.Shores.size(), 1);
}

TEST_F(Visibility, LandGoingDownUnderTheSeaTakesItsFoamWithIt) {
    SceneObject::Create("Sea").Add<SeaSurface>();
    MeshRenderer& rock = AddRock({0, 0, 6.5f});
    rock.Foam = true;
    // A negative strength stands for no shore at all. The pyramid is 1 high, so at 1.2 even its
    // tip is under.
    for (const auto [depth, strength] : {std::pair{0.1f, 1.f}, {0.7f, 0.5f}, {1.2f, -1.f}}) {
        rock.Self().SetPosition({0, -depth, 6.5f});
        const CameraPass pass = Plan();
        if (strength < 0) {
            EXPECT_TRUE(pass.Shores.empty()) << "under by " << depth;
            continue;
        }
        ASSERT_EQ(pass.Shores.size(), 1) << "under by " << depth;
        EXPECT_NEAR(pass.Shores[0].Strength, strength, 0.01f) << "under by " << depth;
    }
}

TEST_F(Visibility, TheSkyIsDrawnOnlyWhereTheWaterCannotHideIt) {
    SceneObject::Create("Sea").Add<SeaSurface>();
    // The view opens 30 degrees to either side of its middle, as 5 / (5 * sqrt 3) is the tangent
    // of 30. Looking 60 down, its upper edge is still 30 below the horizon; looking 25 down, it is
    // 5 above.
    for (const auto [pitch, shown] : {std::pair{90.f, false}, {60.f, false}, {25.f, true}, {-10.f, true}}) {
        Eye->Self().SetRotation(FromEuler(pitch, 0, 0));
        EXPECT_EQ(Plan().Scenery.Quads().empty(), !shown) << "looking " << pitch << " degrees down";
    }
}

using Ribbons = SeaView;

TEST_F(Ribbons, ATrailShowsItsLifetimeOfMovementAndStartsAfreshOutOfAPool) {
    SceneObject& shot = SceneObject::Create("Shot");
    TrailRibbon& trail = shot.Add<TrailRibbon>();
    // With no width the bounds hold the path alone: half a second is 30 frames of 0.04, or 1.2 of
    // the 2.4 travelled.
    trail.Width = 0;
    trail.Lifetime = 0.5f;
    for (int frame = 0; frame < 60; ++frame) {
        shot.Move({0.04f, 0, 0});
        RunFrames(1);
    }
    EXPECT_NEAR(trail.WorldBounds().Size().x, 1.2f, 0.05f);

    shot.SetActive(false);
    shot.SetActive(true);
    // A point left from before would stretch the bounds from here back to 2.4.
    shot.SetPosition({-3, 0, 0});
    RunFrames(2);
    EXPECT_EQ(trail.WorldBounds().Size().x, 0);
}

TEST_F(Ribbons, AWakeJumpsWithItsShipAndFadesWhenThatRests) {
    SceneObject::Create("Sea").Add<SeaSurface>();
    SceneObject& ship = SceneObject::Create("Ship");
    ship.SetPosition({0, 0, 300});
    const WakeRibbon& wake = ship.Add<WakeRibbon>();
    for (int frame = 0; frame < 60; ++frame) {
        ship.Move({0, 0, 0.03f});
        RunFrames(1);
    }
    const float length = wake.WorldBounds().Size().z;
    // Brings the ship from 301.8 to 1.8, into view. The wake must come along at its old length,
    // not stretch over the 300 between.
    ship.Move({0, 0, -300});
    RunFrames(1);
    EXPECT_NEAR(wake.WorldBounds().Size().z, length, 0.01f);
    EXPECT_FALSE(Plan().Wakes.Quads().empty());

    RunFrames(180);
    EXPECT_TRUE(Plan().Wakes.Quads().empty());
}

TEST_F(Ribbons, AWakeLetsGoOfTheWaterItLeftBeforeATurn) {
    SceneObject& ship = SceneObject::Create("Ship");
    const WakeRibbon& wake = ship.Add<WakeRibbon>();
    // Each leg is 6 units long, first north and then east.
    for (const Vec3 step : {Vec3(0, 0, 0.03f), Vec3(0.03f, 0, 0)}) {
        for (int frame = 0; frame < 200; ++frame) {
            ship.Move(step);
            RunFrames(1);
        }
    }
    // Only the eastward leg is left, so across it the wake is as wide as its margin.
    EXPECT_NEAR(wake.WorldBounds().Size().z, 2 * (wake.Bow + wake.Beam + wake.Spread), 0.01f);
    EXPECT_GT(wake.WorldBounds().Size().x, 2 * (wake.Bow + wake.Beam + wake.Spread) + 3);
}

} // namespace
} // namespace skerrow
