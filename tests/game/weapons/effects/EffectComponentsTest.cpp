/*
 * Exercises the small components that dress the game's effects: wakes, reward showers, lightning,
 * trails, status effects, optional mesh parts, scrolling materials, animated widgets and sinking
 * wrecks. Many effects come from a pool, so a test lets one run its course, checks that it is
 * stashed and often that its altered values are put back for the next user. Others are spawned
 * from text and compared after a known number of frames or seconds. The last tests cover
 * components whose managers are absent, and the pause.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Ribbons.h"
#include "engine/ui/Panel.h"
#include "game/profile/Currency.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/animation/ClipComponents.h"
#include "game/weapons/effects/MaterialComponents.h"
#include "game/weapons/effects/MotionComponents.h"
#include "game/weapons/effects/ParticleComponents.h"
#include "game/weapons/effects/RewardParticles.h"
#include "game/weapons/effects/UpdateLineRendererOffset.h"
#include "game/weapons/effects/UpdateTrailRenderer.h"
#include "game/weapons/effects/Wakes.h"
#include "game/world/chunks/ChunkManager.h"
#include "tests/support/PoolsTest.h"
#include "tests/support/TargetDummy.h"

namespace skerrow {

using testing::ElementsAre;

class Effects : public PoolsTest {
protected:
    // The velocity is set before the broadcast, and the wake is there as soon as the broadcast
    // returns; WakeControllerComp may be read only after that.
    static WakeSpawner& Boat(float speed) {
        SceneObject& boat = Spawn("components: {Body: {}, WakeSpawner: {WakeToSpawn: ORC_SMALL}}");
        boat.Require<Body>().Velocity = {0, 0, speed};
        boat.Broadcast("OnAggroed");
        return boat.Require<WakeSpawner>();
    }

    static Spread TrailSpeed(const WakeSpawner& boat) {
        return boat.WakeControllerComp->Self().FindChild("PortTrail")->Require<ParticleEmitter>().SpeedMultiplier;
    }

    // The bolt is activated before it is started. Damage of 40 arrives some time after 0.1 seconds
    // and by 0.5 seconds, and the bolt is stashed by about 0.8.
    UpdateLineRendererOffset& Strike(TargetDummy& target) {
        auto& bolt = *Pool.GetWeapon<UpdateLineRendererOffset>(E_POOL_WEAPON::LIGHTNING_STRIKE);
        bolt.Self().SetActive(true);
        bolt.StartLightning({{0, 5, 0}, target, E_POOL_VFX::SHOCK_HIT, 0.2f, 0.5f, 40});
        return bolt;
    }
};

TEST_F(Effects, AWakeFollowsTheSpeedOfWhicheverHullHasIt) {
    WakeSpawner& slow = Boat(0.625f);
    RunSeconds(0.6f);
    EXPECT_EQ(TrailSpeed(slow), Spread(0.75f, 1.375f));

    const Ref<WakeController> wake = slow.WakeControllerComp;
    // A second call to arms must not add another wake, so the boat still has a single child.
    slow.Self().Broadcast("OnAggroed");
    EXPECT_EQ(slow.Self().ChildCount(), 1);
    slow.Self().Broadcast("OnOwnerKilled");
    EXPECT_TRUE(IsStashed(*wake));

    const WakeSpawner& fast = Boat(2.5f);
    // The pool hands the second boat the very same wake, so its trail speed must come from the
    // present hull and not from values left by the slow one.
    ASSERT_EQ(fast.WakeControllerComp, wake);
    RunSeconds(0.6f);
    EXPECT_EQ(TrailSpeed(fast), Spread(1, 2));
}

TEST_F(Effects, ARewardShowerShowsItsAmountUpToTwenty) {
    for (const auto [amount, shown] : {std::pair{7, 7}, {35, 20}}) {
        const Ref<CurrencyParticle> shower = Pool.GetCurrencyParticle(E_CURRENCY_TYPE::GOLD);
        // The amount is set before the shower wakes. 7 gives seven particles, while 35 is cut to
        // the limit of twenty.
        shower->SetEmissionRateOverTime(amount);
        shower->Self().SetActive(true);
        RunSeconds(1.1f);
        EXPECT_EQ(shower->ParticleSystemComp().LiveCount(), shown);
    }
}

TEST_F(Effects, AnUnpauseResumesAPausedEffectButNotAStoppedOne) {
    const auto spawn = [] {
        return &Spawn("{base: Effects/Fire, components: {ToggleParticlePlayPause: {}}}").Require<ParticleEmitter>();
    };
    ParticleEmitter* burning = spawn();
    ParticleEmitter* doused = spawn();
    RunSeconds(0.5f);
    doused->Stop();

    GameManager::TogglePause(true);
    // Three seconds is long enough for the stopped effect to burn out, as the same wait after the
    // pause shows, so particles still alive here mean that the pause froze them.
    RunSeconds(3);
    EXPECT_GT(doused->LiveCount(), 0);
    EXPECT_FALSE(burning->IsPlaying());

    GameManager::TogglePause(false);
    RunSeconds(3);
    EXPECT_TRUE(burning->IsPlaying());
    // Stopped before the pause, this effect must not be started again by the unpause; its
    // remaining particles run out and it ends.
    EXPECT_FALSE(doused->IsAlive());
}

TEST_F(Effects, ASelfRemovingEffectWaitsForItsLastParticle) {
    const Ref<ParticleEmitter> smoke = Pool.GetVFX(E_POOL_VFX::SMOKE_BASIC);
    smoke->Self().SetActive(true);
    smoke->Self().Add<ParticleDestroyOnFinish>().SetTime(1);
    // The time given was one second, yet after two the effect is still out, because particles are
    // still alive.
    RunSeconds(2);
    EXPECT_FALSE(IsStashed(*smoke));
    RunSeconds(1.1f);
    EXPECT_TRUE(IsStashed(*smoke));
    // The component takes itself off as well, so the pooled emitter does not carry it into its
    // next use.
    EXPECT_EQ(smoke->Self().Get<ParticleDestroyOnFinish>(), nullptr);
}

TEST_F(Effects, LightningStrikesOnceOnArrivalAndStaysOnItsTarget) {
    auto& target = SpawnWith<TargetDummy>();
    const UpdateLineRendererOffset& bolt = Strike(target);
    RunSeconds(0.1f);
    EXPECT_THAT(target.Hits, ElementsAre());

    // Moved while the bolt is on its way or has just struck, so the ribbon's ends show whether the
    // bolt still follows.
    target.Self().SetPosition({2, 0, 1});
    RunSeconds(0.4f);
    EXPECT_THAT(target.Hits, ElementsAre(40));
    EXPECT_THAT(target.Effects, ElementsAre(E_POOL_VFX::SHOCK_HIT));
    // The lower end is on the target's new place. The upper end is not the start at (0, 5, 0): it
    // stands five up and five along z from the target, and (2, 0, 1) gives (2, 5, 6).
    EXPECT_THAT(bolt.Self().Require<LineRibbon>().Points, ElementsAre(Vec3(2, 5, 6), Vec3(2, 0, 1)));
    RunSeconds(0.3f);
    EXPECT_TRUE(IsStashed(bolt));
}

TEST_F(Effects, LightningWhoseTargetGoesOnTheWayReturnsToItsPool) {
    auto& target = SpawnWith<TargetDummy>();
    const UpdateLineRendererOffset& bolt = Strike(target);
    // The target goes before the strike arrives, so the bolt has to notice the loss and return by
    // itself.
    Destroy(target.Self());
    RunFrames(3);
    EXPECT_TRUE(IsStashed(bolt));
}

TEST_F(Effects, ATrailDiesAwayAndIsRestoredForItsNextUse) {
    for (const bool fading : {false, true}) {
        const auto effect = Pool.GetVFX<UpdateTrailRenderer>(E_POOL_VFX::ARROW_TRAIL_LARGE);
        const auto& trail = effect->Self().Require<TrailRibbon>();
        const float lifetime = trail.Lifetime;
        effect->ShouldFadeOut = fading;
        effect->Self().SetActive(true);
        RunFrames();
        effect->TrailDisappear();
        RunSeconds(0.1f);
        // There are two ways to vanish. Without fading the ribbon's lifetime shrinks with the
        // clock, losing 0.1 in 0.1 seconds; with fading the lifetime stays and the start colour's
        // alpha drops from 1 to 0.9.
        EXPECT_NEAR(trail.Lifetime, fading ? lifetime : lifetime - 0.1f, 0.02f);
        EXPECT_NEAR(trail.StartColor.A, fading ? 0.9f : 1, 0.02f);

        RunSeconds(lifetime);
        EXPECT_TRUE(IsStashed(*effect));
        // Both values must be back once the effect is stashed, or the next user of the pooled
        // trail would begin with a short or transparent one. The second round of the loop relies
        // on this too.
        EXPECT_EQ(trail.Lifetime, lifetime);
        EXPECT_EQ(trail.StartColor.A, 1);
    }
}

TEST_F(Effects, ATrailTakenDownDuringItsFadeIsPassedOver) {
    for (const bool fading : {false, true}) {
        const auto effect = Pool.GetVFX<UpdateTrailRenderer>(E_POOL_VFX::ARROW_TRAIL_LARGE);
        effect->ShouldFadeOut = fading;
        effect->Self().SetActive(true);
        RunFrames();
        // The ribbon is gone before the fade is asked for; the effect must still find its way back
        // to the pool.
        DestroyNow(effect->Self().Require<TrailRibbon>());
        effect->TrailDisappear();
        RunSeconds(1.5f);
        EXPECT_TRUE(IsStashed(*effect));
        // This effect has lost its ribbon, so it is destroyed for good and the pool cannot hand it
        // to the next round.
        DestroyNow(effect->Self());
    }
}

TEST_F(Effects, AConditionSpreadsOverTheHullOfTheUnitItHangsOn) {
    struct Case {
        const char* Parent;
        Vec3 Spread;
    };
    // Read from an effect that has not been activated, so the shape is still untouched.
    const Vec3 asMade =
        Pool.GetVFX(E_POOL_VFX::STATUS_BURN)->Self().FindChild("Flames")->Require<ParticleEmitter>().Shape.Scale;
    for (const auto& [parent, spread] : {
             // The capsule's height of 1.6 becomes the spread along x and its diameter, twice 0.3,
             // the spread along z. A parent without such a hull, or no parent, leaves the shape as
             // made.
             Case{"components: {TargetDummy: {}, CapsuleCollider: {Radius: 0.3, Height: 1.6}}", {1.6f, 0, 0.6f}},
             Case{"components: {Body: {}}", asMade},
             Case{nullptr, asMade},
         }) {
        const Ref<ParticleEmitter> burn = Pool.GetVFX(E_POOL_VFX::STATUS_BURN);
        // The parent is set before activation because the shape is expected to fit right after
        // SetActive, without a frame in between.
        if (parent)
            burn->Self().SetParent(&Spawn(parent));
        burn->Self().SetActive(true);
        EXPECT_EQ(burn->Self().FindChild("Flames")->Require<ParticleEmitter>().Shape.Scale, spread)
            << (parent ? parent : "no parent");
        // Destroyed rather than returned, so a widened shape cannot reach the next case through
        // the pool.
        DestroyNow(burn->Self());
    }
}

// Away from the sea, as in the harbour or on the title, there is no surface for timber to meet.
TEST_F(Effects, TimberAwayFromTheSeaFallsAsMade) {
    const Ref<ParticleEmitter> planks = Pool.GetVFX(E_POOL_VFX::WOOD_PLANKS);
    planks->Self().SetActive(true);
    RunSeconds(0.3f);
    EXPECT_FALSE(planks->Trigger.Enabled);
    EXPECT_GT(planks->LiveCount(), 0);
}

TEST_F(Effects, OptionalPartsAreDistinctAndComeAboutHalfOfTheTime) {
    int bare = 0;
    for (int i = 0; i < 60; ++i) {
        // The range asks for two to five parts but there are just two to choose from, so a dressed
        // prop has both, one of each.
        const SceneObject& prop = Spawn("components: {ToggleMeshParts: {MeshParent: ., NumPartsRange: [2, 5], "
                                        "MeshParts: [Effects/Fuse, Effects/Mark]}}");
        RunFrames();
        // The component has done its work after one frame and removed itself.
        EXPECT_TRUE(prop.Components().empty());
        if (prop.ChildCount() == 0)
            ++bare;
        else
            EXPECT_TRUE(prop.ChildCount() == 2 && prop.FindChild("Fuse") && prop.FindChild("Mark"));
    }
    // An even chance over 60 props gives 30 with a standard deviation of about 3.9, so the band
    // from 16 to 44 leaves over three deviations on either side.
    EXPECT_NEAR(bare, 30, 14);
}

TEST_F(Effects, AMaterialScrollsToItsTargetAndStartsOver) {
    const SceneObject& belt =
        Spawn("components: {LineRibbon: {Material: {}}, AnimateMaterial: {TargetOffset: [1, 0]}}");
    // One round takes a second, so 1.25 seconds is a full round and a quarter of the next: an
    // offset of 0.25, not 1.25.
    RunSeconds(1.25f);
    EXPECT_LT(Distance(belt.Require<LineRibbon>().Material->TextureOffset, Vec2(0.25f, 0)), 0.03f);
}

TEST_F(Effects, ALineScrollsByTheFrameAndStartsOverPastAHundred) {
    const SceneObject& line =
        Spawn("{components: {UVAnimator: {}}, children: {Rope: {components: {LineRibbon: {Material: {}}}}}}");
    // Held by reference, so the checks below see the offset as it is after the latest frames.
    const Vec2& offset = line.FindChild("Rope")->Require<LineRibbon>().Material->TextureOffset;
    // 400 frames of 0.25 make exactly 100, which is not yet past the limit. The next frame returns
    // the offset to zero and the one after starts again at 0.25.
    RunFrames(400);
    EXPECT_NEAR(offset.x, 100, 0.01f) << "a quarter each frame, whatever the frame's length";
    RunFrames(1);
    EXPECT_EQ(offset, Vec2(0));
    RunFrames(1);
    EXPECT_EQ(offset, Vec2(0.25f, 0));
}

TEST_F(Effects, AnAnimatedWidgetTakesItsRoundedSizeAndHoldsItsPivotToThePanel) {
    struct Case {
        WidgetPivot Anchor;
        float Width, Height;
        Vec2 Size;
    };
    // The sizes cover halves as well as plain rounding. A half goes to the even neighbour: 120.5
    // becomes 120, 121.5 becomes 122 and 33.5 becomes 34.
    const Case cases[] = {
        {WidgetPivot::TopLeft, 120.5f, 121.5f, {120, 122}},
        {WidgetPivot::Center, 80.4f, 60.6f, {80, 61}},
        {WidgetPivot::BottomRight, 33.5f, 10, {34, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.Anchor));
        SceneObject& panel = Spawn("{components: {Panel: {Size: [300, 200]}}, children: {Banner: {components: "
                                   "{Widget: {Size: [10, 10]}, BrinkoAnimatedWidget: {}}}}}");
        auto& banner = panel.FindChild("Banner")->Require<BrinkoAnimatedWidget>();
        banner.anchor = c.Anchor;
        banner.width = c.Width;
        banner.height = c.Height;
        RunFrames(2);
        const Widget& widget = banner.Self().Require<Widget>();
        EXPECT_EQ(widget.Size, c.Size);
        EXPECT_EQ(widget.Pivot, c.Anchor);
        const Vec2 fraction = PivotFraction(c.Anchor);
        // Finds the world point at the pivot's fraction of a rectangle by going along two opposite
        // edges by x and then between them by y. A fraction of (0.5, 0.5) gives the centre.
        const auto point = [fraction](const Widget& w) {
            const auto corners = w.WorldCorners();
            return Lerp(Lerp(corners[0], corners[3], fraction.x), Lerp(corners[1], corners[2], fraction.x), fraction.y);
        };
        EXPECT_LT(Distance(point(widget), point(panel.Require<Panel>())), 0.01f)
            << "its pivot lies on the same point of the panel";
        Destroy(panel);
        RunFrames();
    }
}

TEST_F(Effects, AwayFromAnySeaAPropIsDressedAsTheHumansDressTheirs) {
    ASSERT_FALSE(ChunkManager::Current);
    const SceneObject& prop = Spawn("components: {MeshRenderer: {}, UpdateMaterialsFromLocale: {Renderers: [.], "
                                    "MaterialHuman: {}, MaterialOrc: {}}}");
    RunFrames();
    // With no chunk manager to tell whose waters these are, the human material is the fallback.
    EXPECT_EQ(prop.Require<MeshRenderer>().Material, prop.Require<UpdateMaterialsFromLocale>().MaterialHuman);
}

TEST_F(Effects, AClipsSoundWithNoAudioAboutIsSilent) {
    ASSERT_FALSE(BrinkoAudioManager::SFXManager);
    auto& sound = SpawnWith<AnimationEvent_PlaySFX>();
    sound.SFX = E_GAME_SFX::ROCKET;
    // There is nothing to compare: the call just has to get through while the manager is null.
    sound.PlaySFX();
}

TEST_F(Effects, SinkingStandsStillWhileTheGameIsPaused) {
    const auto& wreck = SpawnWith<SinkOverTime>();
    RunSeconds(1);
    GameManager::TogglePause();
    RunSeconds(1);
    // One unit a second for the unpaused second; had the pause counted, the wreck would be at -2.
    EXPECT_NEAR(wreck.Self().Position().y, -1, 0.02f);
}

} // namespace skerrow
