/*
 * Captures a site by keeping the player's ship beside it while whole-second ticks pass, and checks
 * the fires, the progress bar, the guard, the fort that follows and the tutorial picture. The
 * fixture builds the site within reach of the ship and stops half a second after a tick, so the
 * tests can count in whole seconds without landing on one. A finished capture destroys the zone,
 * so tests read it through a Ref that turns false.
 */
#include "game/structures/CaptureZone.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/ui/controls/Button.h"
#include "game/ai/kinds/Guards.h"
#include "game/hud/bars/UILifetimeBar.h"
#include "game/menus/modals/UIModalWindow_WithGraphic.h"
#include "game/profile/PlayerProfile.h"
#include "game/structures/Structure.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

/// A site beside the ship: a keep with four fires on its roof, a guard far off, and the zone.
class CaptureZones : public UnitsTest {
protected:
    CaptureZones() {
        // The list of structures is static and outlives a test, so it is emptied here and again in
        // the destructor.
        Structure::ResetCurrentStructures();
        Site = &Spawn(R"({children: {
            Keep_Structure: {base: Units/Base/Ship, layer: Default, position: [-3, 0, 3], children: {
                Fire1: {components: {ParticleEmitter: {Loop: true, Rate: 5}}},
                Fire2: {components: {ParticleEmitter: {Loop: true, Rate: 5}}},
                Fire3: {components: {ParticleEmitter: {Loop: true, Rate: 5}}},
                Fire4: {components: {ParticleEmitter: {Loop: true, Rate: 5}}}}},
            Guard: {base: Units/Base/Ship, position: [0, 0, 30], components: {BrinkoEnemy_Guard: {}}},
            Zone: {position: [0, 2, 0], components: {SphereCollider: {Radius: 5, IsTrigger: true},
                                                     CaptureZone: {CaptureTime: 5, AggroDistance: 5}}}}})");
        // The zone sits at the site's centre, 2 from the ship and well inside its radius of 5, so
        // capturing starts without any sailing.
        Site->SetPosition(Player().Self().Position() + Vec3(2, 0, 0));
        RunFrames();
        Zone = Site->GetInChildren<CaptureZone>();
        // Between the ticks, which fall on whole seconds from here.
        RunSeconds(0.5f);
    }
    ~CaptureZones() override { Structure::ResetCurrentStructures(); }

    std::vector<bool> Burning() const {
        std::vector<bool> burning;
        // Switched-off fires are included so that the list keeps its four places and an index
        // still means the same fire.
        for (const ParticleEmitter* fire : Site->Child(0).GetAllInChildren<ParticleEmitter>(Inactive::Include))
            burning.push_back(fire->IsPlaying());
        return burning;
    }

    SceneObject* Site = nullptr;
    Ref<CaptureZone> Zone;
};

TEST_F(CaptureZones, FiveUnopposedSecondsPutOutTheFiresOneByOneAndTheNextFrameRaisesTheFort) {
    ASSERT_TRUE(Zone);
    // The zone was spawned 2 above the site, so a height of 0 shows that it brought itself down.
    EXPECT_EQ(Zone->Self().Position().y, 0) << "on the water";
    EXPECT_EQ(Zone->Self().Get<SphereCollider>(), nullptr);
    int captured = 0;
    Zone->OnCapatured.Add(Owner(), [&](CaptureZone*) { ++captured; });

    // Ties go to the even index: 0.6, 1.2, 1.8, 2.4 and 3.0 put out fires 1, 1, 2, 2 and 3.
    const std::vector<std::vector<bool>> fires = {{true, false, true, true},
                                                  {true, false, true, true},
                                                  {true, false, false, true},
                                                  {true, false, false, true},
                                                  {true, false, false, false}};
    // Stops one tick short, because the fifth completes the capture and the zone cannot be asked
    // afterwards.
    for (int second = 1; second <= 4; ++second) {
        RunSeconds(1);
        ASSERT_TRUE(Zone);
        EXPECT_EQ(Zone->GetCurrentCaptureTime(), second);
        EXPECT_EQ(Burning(), fires.at(second - 1)) << "after " << second << " s";
        if (Zone->GetBar())
            EXPECT_EQ(Zone->GetBar()->FullBarColor, Color(0, 1, 0, 1));
    }
    EXPECT_EQ(captured, 0);
    RunSeconds(1);
    // The capture is reported on the tick, but the fort replaces the site a frame later.
    RunFrames();
    EXPECT_FALSE(Zone) << "the zone goes with its site";
    EXPECT_EQ(captured, 1);
    ASSERT_EQ(Structure::CurrentStructures.size(), 1u);
    EXPECT_TRUE(Structure::CurrentStructures.front()->IsEmptyStructure());
}

TEST_F(CaptureZones, AnEnemyInReachHoldsTheProgressAndTurnsTheBarOrangeAtAQuarter) {
    RunSeconds(2);
    ASSERT_EQ(Zone->GetCurrentCaptureTime(), 2);
    // The raider lies 2 from the centre, inside the zone's reach, so the three seconds that follow
    // must add nothing to the count.
    auto& raider = Hulk(Zone->Self().Position() + Vec3(0, 0, 2));
    RunSeconds(3);
    EXPECT_TRUE(Zone->AreEnemiesInZone());
    EXPECT_EQ(Zone->GetCurrentCaptureTime(), 2) << "kept, not lost";
    ASSERT_EQ(Zone->GetGuards().size(), 1u);
    EXPECT_TRUE(Zone->GetGuards().front()->IsTargetable()) << "freed while the ship is in reach";
    if (Zone->GetBar()) {
        EXPECT_EQ(Zone->GetBar()->FullBarColor, Color(1, 0.5f, 0, 1));
        EXPECT_EQ(Zone->GetBar()->EmptyBarColor, Color(1, 0.5f, 0, 1));
    }

    Sink(raider);
    RunSeconds(1.5f);
    // Counting goes on from 2 once the raider is sunk, rather than from nothing.
    EXPECT_EQ(Zone->GetCurrentCaptureTime(), 3);
}

TEST_F(CaptureZones, ThePictureOfASiteTakenWaitsForAnotherPictureWindowToClose) {
    // Forgets the windows shown so far, since the test tells from this record whether the picture
    // has appeared.
    Profile().SavedTutorialWindows.ResetAllWindows();
    Profile().ShouldShowToolTip = true;
    Profile().ShouldShowGraphicWindows = true;
    const auto captured = E_GRAPHIC_WINDOW_TYPE::CAPTURED_STRUCTURE;
    // The fifth tick falls half a second before the picture comes due.
    RunSeconds(4.75f);
    ASSERT_FALSE(Zone) << "taken";
    // Up as the picture comes due, and leaving the game running.
    ASSERT_TRUE(UIModalWindow_WithGraphic::OpenWindow(E_GRAPHIC_WINDOW_TYPE::CURRENCY, false, {}, false));
    const Ref<UIModalWindow_WithGraphic> other = UIModalWindow_WithGraphic::CurrentWindow;
    // Carries the game past the moment the picture is due. It must not count as shown while the
    // other window is open.
    RunSeconds(1);
    EXPECT_FALSE(Profile().HasShownTutorialWindow(captured));
    other->ConfirmButton->Click();
    // The sea's own lessons may take their turns first; each is answered as it comes.
    EXPECT_TRUE(RunUntil(
        [&] {
            if (Profile().HasShownTutorialWindow(captured))
                return true;
            if (const Ref<UIModalWindow_WithGraphic> window = UIModalWindow_WithGraphic::CurrentWindow)
                if (!window->Self().IsDoomed())
                    window->ConfirmButton->Click();
            return false;
        },
        60));
}

TEST_F(CaptureZones, AZoneWithoutAKeepNeverCaptures) {
    // The zone has already found its keep under the old name. Switching it off and on makes it
    // look again, and the new name no longer matches.
    Site->Child(0).Name = "Keep";
    Zone->Self().SetActive(false);
    Zone->Self().SetActive(true);
    // Two seconds longer than a capture takes, so a count of 0 is not merely a matter of being
    // early.
    RunSeconds(7);
    ASSERT_TRUE(Zone);
    EXPECT_EQ(Zone->GetCurrentCaptureTime(), 0);
    EXPECT_TRUE(Structure::CurrentStructures.empty());
}

} // namespace
} // namespace skerrow
