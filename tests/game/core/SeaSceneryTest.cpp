/*
 * Checks what the player sees of the sea: where the camera sits, that places in view are awake,
 * and how water and weather follow a change of locale or a wrap of the world. A locale changes in
 * two steps: OnPreLocaleChange starts a blend of the water, and OnLocaleChange follows when the
 * new locale is announced. The fixture listens to the second event and keeps the announcements in
 * order, so tests can check their number and timing. Camera and blends both move over time, so the
 * tests let them settle or stop them halfway on purpose.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/helpers/ViewExtensions.h"
#include "game/core/managers/BrinkoWaterController.h"
#include "game/core/managers/BrinkoWeatherManager.h"
#include "game/core/statics/Places.h"
#include "game/ship/Ship.h"
#include "game/world/triggers/Notifiers.h"
#include "game/world/volumes/EntityActivationTrigger.h"
#include "game/world/volumes/IslandTrigger.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using enum E_CAMERA_OFFSET_TYPE;
using enum E_WORLD_LOCALE;

/// The camera, the water and the weather of a run in open water.
class Scenery : public SeaTest {
protected:
    Scenery() {
        // Keeps the ship where a test puts her during the long waits, so that positions can be
        // compared.
        DropAnchor();
        // In place of the game manager's listener, which would also bring up banners and hints.
        GameManager::OnLocaleChange.RemoveAll(&Game());
        // Keeps CurrentLocale in step with the announcements, and records each one so that a
        // missing or repeated announcement shows.
        GameManager::OnLocaleChange.Add(Owner(), [this](E_WORLD_LOCALE locale) {
            Game().CurrentLocale = locale;
            Announced.push_back(locale);
        });
    }

    static InGameCamera& Eye() { return *InGameCamera::Instance(); }
    static BrinkoWaterController& Water() { return *GameManager::WATER_CONTROLLER; }
    static Color WaterColor() { return Water().WaterMaterial->GetColor("_Color"); }
    // The locale must have an entry in the list, since the result of the search is used directly.
    static Color ColorOf(E_WORLD_LOCALE locale) {
        return std::ranges::find(Water().LocaleWaterProperties, locale, &LocaleWaterProperty::Locale)->MainColor;
    }
    static ParticleEmitter& Weather(std::string_view name) {
        return GameManager::WEATHER_MANAGER->Self().FindChild(name)->Require<ParticleEmitter>();
    }

    std::vector<E_WORLD_LOCALE> Announced;
};

TEST_F(Scenery, TheCameraFollowsTheShipAndSettlesAfterAShake) {
    Player().Self().Move({4, 0, 3});
    Eye().CameraShake();
    RunFrames(3);
    // World and local position differ only while the camera's parent is out of place, so the gap
    // between them measures the shake apart from the following.
    EXPECT_GT(Distance(Eye().Self().Position(), Eye().Self().LocalPosition()), 0.05f);

    RunSeconds(12);
    // Compared exactly: the shake has to end with no remainder, or each one would leave the view a
    // little further off.
    EXPECT_EQ(Eye().Self().Position(), Eye().Self().LocalPosition());
    EXPECT_LT(
        Distance(Eye().Self().Position(), GameManager::GetPlayerPosition() + Eye().GetOffsetPosition(EXPLORATION)), 1);
}

TEST_F(Scenery, TheHighestFightSetsTheOffsetAndTheReturnWaitsThreeUnpausedSeconds) {
    // Added twice and removed once: a type is either present or not, so a single removal ends it.
    Eye().AddOffsetType(BOSS_COMBAT);
    Eye().AddOffsetType(BOSS_COMBAT);
    Eye().AddOffsetType(SHIP_COMBAT);
    Eye().RemoveOffsetType(SHIP_COMBAT);
    Eye().RemoveOffsetType(BOSS_COMBAT);
    // With the 0.6 seconds after the pause this makes 3.1 unpaused seconds, just past the wait of
    // three. The two seconds spent paused must not count, or the offset would already have changed
    // back at the check below.
    RunSeconds(2.5f);
    GameManager::TogglePause(true);
    RunSeconds(2);
    EXPECT_EQ(Eye().FollowPos, Eye().GetOffsetPosition(BOSS_COMBAT));

    GameManager::TogglePause(false);
    RunSeconds(0.6f);
    EXPECT_EQ(Eye().FollowPos, Eye().GetOffsetPosition(EXPLORATION));
}

TEST_F(Scenery, TheFinalFightLowersTheViewUntilAnotherTypeIsAddedAfterIt) {
    Eye().AddOffsetType(FINAL_BOSS);
    Eye().AddOffsetType(SHIP_COMBAT);
    // Removing the type does not raise the view again: the pitch stays at 37 although SHIP_COMBAT
    // was added during the fight. Only the next type added brings back 65.
    Eye().RemoveOffsetType(FINAL_BOSS);
    EXPECT_NEAR(Eye().Self().Euler().x, 37, 0.01f);
    Eye().AddOffsetType(EXPLORATION);
    EXPECT_NEAR(Eye().Self().Euler().x, 65, 0.01f);
}

TEST_F(Scenery, EveryCornerOfTheViewCanBeTouchedOnTheWater) {
    // The final fight has the flattest view of those tested here, so its upper corners come
    // closest to the horizon, above which a ray would never meet the water.
    for (const E_CAMERA_OFFSET_TYPE type : {EXPLORATION, FINAL_BOSS}) {
        Eye().AddOffsetType(type);
        RunSeconds(4);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const std::optional<CastHit> hit =
                BrinkoStatics::ScreenToWorldPosition({.Position = corner * Screen::Size()}, true);
            ASSERT_TRUE(hit) << EnumName(type);
            EXPECT_NEAR(hit->Point.y, 0, 0.05f);
        }
    }
}

TEST_F(Scenery, TheShipSitsInTheMiddleOfTheViewAndAllThatItShowsIsAwake) {
    // Which water the corners show depends on the shape of the screen, so the figures below hold
    // for this size.
    ASSERT_EQ(Screen::Size(), Vec2(1280, 720));
    const Camera& view = Eye().Self().Require<Camera>();
    const CapsuleCollider& waking = GameManager::ACTIVATION_TRIGGER->Self().Require<CapsuleCollider>();
    // Each type is higher than the one before, so adding it is enough to take its offset.
    for (const E_CAMERA_OFFSET_TYPE type : {EXPLORATION, SHIP_COMBAT, TOWER_COMBAT}) {
        Eye().AddOffsetType(type);
        RunSeconds(6);
        const Vec3 ship = view.WorldToScreen(GameManager::GetPlayerPosition());
        // On a screen 720 high, 0.03 allows the ship about 22 pixels above or below the middle.
        EXPECT_NEAR(ship.y / Screen::Size().y, 0.5f, 0.03f) << EnumName(type);
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const std::optional<CastHit> hit =
                BrinkoStatics::ScreenToWorldPosition({.Position = corner * Screen::Size()}, true);
            ASSERT_TRUE(hit) << EnumName(type);
            // The closest point of a collider to a point inside it is that point itself, so a
            // distance near 0 means that the corner lies within the waking capsule.
            EXPECT_LT(Distance(waking.ClosestPoint(hit->Point), hit->Point), 0.01f)
                << EnumName(type) << " " << corner.x << "," << corner.y;
        }
    }
}

// The waking capsule lies north of the ship, towards the far side of the view: the camera looks north over her, and
// sees less far to the south. Whichever way she sails past a place at full speed, a whole island's slot or a waking
// volume as small as a prop's, in any camera height, the place is awake whenever the nearest point of its volume is
// in view. (With the capsule 5 ahead an island sailed onto still wakes in time, but one that she leaves astern falls
// asleep, and is hidden, while its shore is 4.2 away in plain view.)
TEST_F(Scenery, APlaceIsAwakeWheneverItsEdgeIsInViewFromAnySide) {
    const Camera& view = Eye().Self().Require<Camera>();
    // As fast as any ship goes, in a dash.
    constexpr float FullSpeed = 6;
    for (const float reach : {10.4f, 0.5f}) {
        IslandTrigger& place =
            Spawn(fmt::format("{{base: Sea/Slot_Special, components: {{SphereCollider: {{Radius: {}}}}}, "
                              "children: {{Isle: {{}}}}}}",
                              reach))
                .Require<IslandTrigger>();
        // Each type is higher than the one before, so adding it is enough to take its offset.
        for (const E_CAMERA_OFFSET_TYPE type : {EXPLORATION, SHIP_COMBAT, TOWER_COMBAT}) {
            Eye().AddOffsetType(type);
            for (int bearing = 0; bearing < 360; bearing += 30) {
                // Bearings run clockwise from north: 0 gives +z and 90 gives +x.
                const Vec3 heading{std::sin(Radians(bearing)), 0, std::cos(Radians(bearing))};
                SCOPED_TRACE(
                    fmt::format("a reach of {}, {} sailing on a bearing of {}", reach, EnumName(type), bearing));
                Player().Self().SetPosition(Vec3(0));
                // Sets the near edge 30 ahead of the ship whatever the reach; with a reach of 10.4
                // the centre lies 40.4 away.
                place.Self().SetPosition(heading * (reach + 30));
                // One place serves all bearings, so it is initialized again after each move.
                place.Initialize();
                Eye().SetToTargetPosition();
                RunSeconds(2);
                // The place has to start asleep, or being awake later would say nothing about
                // waking in time.
                ASSERT_FALSE(place.IsActive());
                int framesInView = 0;
                // Sails past the centre and as far again beyond it, 80.8 in all for a reach of
                // 10.4, so that both waking ahead and falling asleep astern are covered.
                for (float sailed = 0; sailed < 2 * (reach + 30); sailed += FullSpeed * Time::Delta()) {
                    Player().Self().SetPosition(heading * sailed);
                    RunFrames(1);
                    const Vec3 centre = place.Self().Position();
                    // The point of the rim nearest to the ship, taken again each frame because it
                    // moves round the place as she passes.
                    const Vec3 edge = centre + DirectionToFlat(centre, Player().Self()) * reach;
                    const Vec3 seen = view.WorldToViewport(edge);
                    // Within the view x and y run from 0 to 1. A depth of 0 or less lies behind
                    // the camera, where x and y mean nothing.
                    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1)
                        continue;
                    ++framesInView;
                    ASSERT_TRUE(place.IsActive())
                        << "its edge is in view " << DistanceTo(Player().Self(), edge) << " away";
                }
                // A pass in which the edge never came into view would have checked nothing, so it
                // counts as a failure.
                EXPECT_GT(framesInView, 0);
            }
        }
        Destroy(place.Self());
        RunFrames(1);
    }
}

TEST_F(Scenery, AFarPlaceCallsBackOnceWhenTheViewReachesIt) {
    SceneObject& buoy = SceneObject::Create("Buoy");
    buoy.SetPosition({0, 0, 150});
    int calls = 0;
    NotifyOnScreen(&buoy, {Owner(), [&calls] { ++calls; }}, 50);
    // Moves the buoy into view without a call following: what is watched is the spot where it
    // stood when the callback was registered.
    buoy.SetPosition(Vec3(0));
    RunFrames(3);
    EXPECT_EQ(calls, 0);

    Player().Self().SetPosition({0, 0, 150});
    Eye().SetToTargetPosition();
    RunFrames(3);
    Player().Self().SetPosition(Vec3(0));
    Eye().SetToTargetPosition();
    RunFrames(3);
    // A second visit to the spot. The callback has been used up and its component removed, so the
    // count stays at 1.
    Player().Self().SetPosition({0, 0, 150});
    RunFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(buoy.Get<BrinkoNotifyIsOnScreen>());
}

TEST_F(Scenery, AWrapCarriesCameraWavesAndWeatherAsFarAsTheShip) {
    // Announces the locale directly, without a blend, so that snow is already falling when its
    // flakes are measured.
    GameManager::OnLocaleChange.Raise(VIKING);
    RunSeconds(1);
    const Vec3 jump{-200, 0, 66};
    const Vec3 eye = Eye().Self().Position();
    // No frame runs between this reading and the one after the jump, so any movement of the flake
    // comes from the wrap alone.
    const Vec3 flake = Weather("Snow/Flakes").Positions().front();

    // The order is that of a real wrap: the warning, the move, then the event with half the jump,
    // here -100 and 33.
    GameManager::OnPrePlayerTeleport.Raise();
    GameManager::GetPlayer()->Self().Move(jump);
    GameManager::OnPlayerTeleported.Raise({jump.x / 2, jump.z / 2});
    EXPECT_LT(Distance(Eye().Self().Position(), eye + jump), 0.01f);
    EXPECT_LT(Distance(Weather("Snow/Flakes").Positions().front(), flake + jump), 0.01f);
    // The texture moves by the jump divided by 330, here about -0.61 and 0.2.
    EXPECT_LT(Distance(Water().WaterMaterial->TextureOffset, Vec2(-200, 66) / 330.f), 0.001f);
}

TEST_F(Scenery, ALocaleIsAnnouncedOnlyOnceTheWaterHasBlended) {
    GameManager::OnPreLocaleChange.Raise(ELF);
    // Half of a blend that takes one second, so the colour should stand midway between the two
    // locales.
    RunSeconds(0.5f);
    GameManager::TogglePause(true);
    const Color halfway = WaterColor();
    RunSeconds(2);
    EXPECT_EQ(WaterColor(), halfway);
    EXPECT_NEAR(halfway.R, Lerp(ColorOf(HUMAN), ColorOf(ELF), 0.5f).R, 0.01f);
    EXPECT_TRUE(Announced.empty());
    // The weather waits for the announcement as well: the old locale's gulls are still there
    // halfway through.
    EXPECT_TRUE(Weather("Gulls").IsPlaying());

    GameManager::TogglePause(false);
    // Brings the unpaused time to 1.1 seconds, just past the end of the blend.
    RunSeconds(0.6f);
    EXPECT_EQ(WaterColor(), ColorOf(ELF));
    EXPECT_EQ(Announced, std::vector{ELF});
    EXPECT_TRUE(Weather("Petals").IsPlaying());
    EXPECT_FALSE(Weather("Snow").IsAlive() || Weather("Storm").IsAlive());
}

TEST_F(Scenery, ABlendThatTheStoryInterruptsStillAnnouncesItsLocale) {
    bool isBlack = false;
    GameManager::OnPreLocaleChange.Raise(ORC);
    RunSeconds(0.3f);
    // Interrupts the blend to ORC after 0.3 seconds. ORC must still be announced, or whatever
    // waits for that event would stay in the old locale.
    Water().ChangeToBlack({Owner(), [&] { isBlack = true; }});
    RunSeconds(1.1f);
    EXPECT_TRUE(isBlack);
    EXPECT_EQ(WaterColor(), ColorOf(SPECIAL));

    // Arrives while the water is black. ChangeToLocale then has to blend to this newest locale and
    // not back to ORC.
    GameManager::OnPreLocaleChange.Raise(DWARF);
    Water().ChangeToLocale();
    RunSeconds(1.1f);
    EXPECT_EQ(Announced, (std::vector{ORC, DWARF}));
    EXPECT_EQ(WaterColor(), ColorOf(DWARF));
}

TEST_F(Scenery, TheFinalFightKeepsItsWaterAndItsStorm) {
    // With this flag set, both the change of locale and the return to the locale's colour must
    // leave the water alone. The wait of 1.5 seconds is longer than a blend, so one that had
    // started would show.
    GameManager::Instance()->IsFightingFinalBoss = true;
    GameManager::WEATHER_MANAGER->PrepareWeatherForFinalMission();
    GameManager::OnPreLocaleChange.Raise(VIKING);
    Water().ChangeToLocale();
    RunSeconds(1.5f);
    EXPECT_TRUE(Announced.empty());
    EXPECT_EQ(WaterColor(), ColorOf(HUMAN));
    EXPECT_GT(Weather("Storm").LiveCount(), 0);

    GameManager::WEATHER_MANAGER->StopAllWeatherEffects();
    // Checked with no frame in between, so drops already falling have to be removed at once and
    // not left to fade.
    EXPECT_FALSE(Weather("Storm").IsAlive());
}

} // namespace
} // namespace skerrow
