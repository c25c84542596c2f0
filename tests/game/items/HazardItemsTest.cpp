/*
 * Steps a simulated ship through its hazard and summoning items, checking what each does while it
 * lasts and what stays in the scene afterwards. A test puts an item on with Begin, which takes
 * written-out values, or with Equip, which takes an id, then fires it where it needs firing and
 * runs frames before looking. The waits are chosen against the items' own durations, so a changed
 * duration can call for a changed wait. The counting helpers search all living objects, so
 * anything left by an earlier step of the same test counts as well.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/ui/Sprite.h"
#include "game/ai/BrinkoFriend.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/bars/UILifetimeBar.h"
#include "game/items/kinds/AllyItems.h"
#include "game/items/kinds/AreaHazardItems.h"
#include "game/items/kinds/Item_Whirlpool.h"
#include "game/items/kinds/SummonItems.h"
#include "game/items/kinds/TrapItems.h"
#include "game/progression/barges/Barge.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/Companions.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/SteelTrap.h"
#include "game/weapons/WinchController.h"
#include "game/weapons/WorldDraggable.h"
#include "game/weapons/animation/SharkBiteAnimController.h"
#include "game/world/triggers/ContactComponents.h"
#include "tests/game/items/ItemTest.h"

namespace skerrow {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using HazardItems = ItemTest;

// The waits in the ring tests rest on these numbers: open after 0.5 seconds, and gone by 2.5, the
// lifetime and one more tween. DamageRange has equal ends, so the roll is fixed.
constexpr std::string_view Ring = "{WeaponToFire: FIRE_PILLAR, DamageRange: [5, 5], Lifetime: 2, TweenTime: 0.5}";

/// The flames that a pool has handed out and not had back.
int FlamesOut() {
    // Whether a flame is out is read from its parent: at rest it hangs under its pool's
    // ContainerTransform. Flames without a PoolObject are not counted. The stars of the star burst
    // are Projectile_Single too, so the same count serves for them.
    int out = 0;
    for (Object* object : Lifetimes::Living())
        if (const auto* flame = As<Projectile_Single>(object))
            if (const PoolObject* pooled = flame->Self().Get<PoolObject>();
                pooled && flame->Self().Parent() != pooled->ContainerTransform.Get())
                ++out;
    return out;
}

/// Of the track playing now.
float MusicVolume() {
    // Gives -1 when there is no manager or no source, so that missing music cannot pass for music
    // turned down to 0.
    const BrinkoBGMManager* music = BrinkoAudioManager::BGMManager.Get();
    const Ref<AudioSource> source = music ? music->MAIN_SOURCE() : nullptr;
    return source ? source->Volume : -1;
}

// Objects waiting switched off are still among the living, so being active in the scene is what
// tells one in use from one put away.
template <class T>
long ActiveOnes() {
    return std::ranges::count_if(Lifetimes::Living(), [](Object* object) {
        const auto* found = As<T>(object);
        return found && found->Self().IsActiveInScene();
    });
}

// The angle round the parent in its ground plane, from the x axis towards z, between -180 and 180
// degrees. A flame at x 0, z 1 gives 90.
float YawOf(const SceneObject& flame) {
    return Degrees(std::atan2(flame.LocalPosition().z, flame.LocalPosition().x));
}

TEST_F(HazardItems, TenFlamesOpenThirtySixDegreesApartTurnEachFrameAndCloseAgain) {
    auto& ring = Begin<Item_FlameRing>(Ring);
    ring.Fire();
    ASSERT_TRUE(ring.FlameHolder);
    const SceneObject& holder = *ring.FlameHolder;
    ASSERT_EQ(holder.ChildCount(), 10);
    EXPECT_GT(ring.FinalRadius, ring.SpawnRadius);
    // Angles are compared by cosine and sine because YawOf wraps: the last flame, 324 degrees on
    // from the first, may come out as -36. The cosine alone would also accept a ring laid out the
    // other way round.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const SceneObject& flame = holder.Child(i);
        EXPECT_NEAR(Length(flame.LocalPosition()), ring.SpawnRadius, 1e-4f);
        const float apart = Radians(YawOf(flame) - YawOf(holder.Child(0)));
        EXPECT_NEAR(std::cos(apart), std::cos(Radians(36.f * i)), 1e-4f);
        EXPECT_NEAR(std::sin(apart), std::sin(Radians(36.f * i)), 1e-4f);
    }

    // The holder turns and its flames keep their places in it, so the turn is read from the
    // holder: one degree back for each frame, -3 after three. DeltaAngle keeps the result right
    // across the wrap at 360.
    const float yaw = holder.LocalEuler().y;
    RunFrames(3);
    EXPECT_NEAR(DeltaAngle(yaw, holder.LocalEuler().y), -3, 1e-3f);
    // Past the 0.5 seconds of the tween but well within the lifetime, so the flames must have
    // stopped at FinalRadius.
    RunSeconds(0.6f);
    for (const SceneObject* flame : holder.Children())
        EXPECT_NEAR(Length(flame->LocalPosition()), ring.FinalRadius, 1e-4f);

    // About 2.65 seconds after firing, beyond the 2.5 that lifetime and closing tween take
    // together.
    RunSeconds(2);
    EXPECT_FALSE(ring.FlameHolder);
    EXPECT_EQ(FlamesOut(), 0);
}

// The first ring's routine, left running, closed and destroyed the second.
TEST_F(HazardItems, ASecondRingOutlivesTheFirstRingsTime) {
    auto& ring = Begin<Item_FlameRing>(Ring);
    ring.Fire();
    RunSeconds(1);
    ring.Fire();
    // Taken after the second firing, so it follows the second holder and turns false when that is
    // destroyed. Ten flames out, not twenty, shows that firing again has already put the first
    // ring's flames back.
    const Ref<SceneObject> second = ring.FlameHolder;
    EXPECT_EQ(FlamesOut(), 10);
    // Now 2.8 seconds from the first firing, when the first ring's time is up, but 1.8 from the
    // second, whose lifetime of 2 still runs. One more second takes the second ring past its own
    // end.
    RunSeconds(1.8f);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ChildCount(), 10);
    RunSeconds(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(FlamesOut(), 0);
}

TEST_F(HazardItems, AnUnequippedRingPutsItsFlamesBackAtOnce) {
    Equip<Item_FlameRing>("flame_ring").Fire();
    RunFrames(2);
    EXPECT_EQ(FlamesOut(), 10);
    Unequip();
    RunFrames(2);
    EXPECT_EQ(FlamesOut(), 0);
    // Runs beyond the ring's time, so that whatever the item still had scheduled falls due with
    // the item already gone.
    RunSeconds(12);
}

TEST_F(HazardItems, TheScytheRidesBeyondTheBowAndOnlyAKnockbackEntryShoves) {
    for (const bool knockback : {false, true}) {
        SCOPED_TRACE(knockback);
        auto& scythe = Begin<Item_HurtOnOverlap>(
            knockback
                ? "{WeaponToFire: MELEE_HURT_ON_OVERLAP, DamageRange: [7, 7], StatusEffects: [{Effect: KNOCKBACK, "
                  "Knockback: 9, PushChance: 1}]}"
                : "{WeaponToFire: MELEE_HURT_ON_OVERLAP, DamageRange: [7, 7]}");
        TargetDummy& victim = Enemy(1.1f, 0);
        // Held in place, the victim stays in the scythe's path even when shoved, so both passes
        // can reach it. Its Pushes still record each shove.
        LooseBody(victim).Frozen = {.X = true, .Y = true, .Z = true};
        scythe.Fire();
        RunSeconds(5.5f);
        // Nearly two turns in its five seconds, so it passes the victim twice.
        EXPECT_GE(victim.Hits.size(), 2u);
        EXPECT_THAT(victim.Hits, Each(7));
        EXPECT_EQ(victim.Pushes.empty(), !knockback);
        // Each push measures 2 although the entry says Knockback 9, so that number is not the
        // length of the push. Without the entry the list is empty and the loop checks nothing.
        for (const Vec3 push : victim.Pushes)
            EXPECT_NEAR(Length(push), 2, 1e-4f);
        // The next round places its own victim at the same spot, so this one has to be gone first.
        Destroy(victim.Self());
        RunFrames(2);
    }
}

TEST_F(HazardItems, EveryStarOfTheRingIsThrownAndAllGoBackWhenUnequipped) {
    auto& release = Equip<Item_EnergyRelease>("star_burst");
    // Ten stars stand 36 degrees apart, which puts the third at 72 degrees.
    ASSERT_THAT(release.Stars, SizeIs(10));
    ASSERT_THAT(release.Stars, Each(testing::Truly([](const Ref<Projectile_Single>& star) { return star; })));
    EXPECT_FALSE(release.GetTargets());
    // In the line of the third star, thrown 72 degrees round from the first.
    TargetDummy& near = Enemy(1.5f * std::cos(Radians(72)), 1.5f * std::sin(Radians(72)));
    // The answer turns from false to true only because an enemy now lies 1.5 away, at about x
    // 0.46, z 1.43. The single hit expected below means that the neighbouring stars pass it by.
    EXPECT_TRUE(release.GetTargets());
    release.Fire();
    RunSeconds(1.5f);
    EXPECT_THAT(near.Hits, SizeIs(1));
    Unequip();
    RunFrames(2);
    EXPECT_EQ(FlamesOut(), 0);
}

TEST_F(HazardItems, AWhirlpoolChainsEachUnitOnceAndLetsGoWhenUnequippedBeforeItsTime) {
    auto& whirlpool = Equip<Item_Whirlpool>("whirlpool");
    EXPECT_EQ(whirlpool.WinchTime, 3);
    EXPECT_EQ(whirlpool.Radius, 3);
    TargetDummy& twoHulled = Enemy(0, -1.5f);
    LooseBody(twoHulled);
    // A second collider on the same unit: a search that counted hulls instead of units would chain
    // it twice and make three catches.
    Spawn("{components: {SphereCollider: {Radius: 0.3}}}", &twoHulled.Self());
    LooseBody(Enemy(0, -1.8f));
    whirlpool.Fire();
    EXPECT_THAT(whirlpool.Ents, SizeIs(2));
    EXPECT_THAT(whirlpool.WinchControllers, SizeIs(2));
    // Kept apart from the item, so that the centre can still be asked after once the item is off
    // the ship.
    const Ref<WhirlpoolCenter> centre = whirlpool.Center;
    RunSeconds(1);
    // The release that was still to come would reach for a centre that is gone.
    Unequip();
    // One second before the unequip and three after it make four, past the WinchTime of 3 at which
    // the release would have been due.
    RunSeconds(3);
    EXPECT_FALSE(centre);
}

TEST_F(HazardItems, AnEarlierWhirlpoolsTimerLetsGoOfTheLaterCatch) {
    auto& whirlpool = Equip<Item_Whirlpool>("whirlpool");
    LooseBody(Enemy(0, -1.5f));
    whirlpool.Fire();
    RunSeconds(2);
    // Fired at 2 seconds, while the first firing's release is still due at 3. The one enemy,
    // caught again, remains one entry.
    whirlpool.Fire();
    EXPECT_THAT(whirlpool.WinchControllers, SizeIs(1));
    // At 3.1 seconds the first timer has run out and empties the list, although the second catch
    // has been held for only 1.1 of its 3 seconds.
    RunSeconds(1.1f);
    EXPECT_THAT(whirlpool.WinchControllers, IsEmpty());
}

TEST_F(HazardItems, TheTrapsCardGivesItsBiteAndAlwaysItsOwnReach) {
    const auto& trap =
        BuildAsset<Item_SteelTrap>("{ThrowDistance: 4, AttackRange: [0, 3], BaseCooldownTime: 6, "
                                   "DamageRange: [48, 60], StatusEffects: [{Effect: STOP, Duration: 2}]}");
    // The Range row reads 0.7 although the asset gives a ThrowDistance of 4 and an AttackRange up
    // to 3: neither reaches the card.
    EXPECT_EQ(trap.GetItemStatsForCard(),
              "<line-height=1%><align=left>Damage</align>\n<line-height=90%><align=right>48 - "
              "60</align>\n<line-height=1%><align=left>Cooldown</align>\n<line-height=90%>"
              "<align=right>6.0</align>\n<line-height=1%><align=left>Range</align>\n"
              "<align=right>0.7</align>");
    // A trap that only holds what it catches in something burning gives what the burn does.
    const auto& burning = BuildAsset<Item_SteelTrap>(
        "{DamageRange: [0, 0], StatusEffects: [{Effect: DOT, Duration: 4, DamagePerSecond: 5}]}");
    // Four seconds at 5 a second make the 20 shown in place of a bite of 0.
    EXPECT_THAT(burning.GetItemStatsForCard(), HasSubstr("<align=right>20</align>"));
    const auto& whirlpool = BuildAsset<Item_Whirlpool>("{BaseCooldownTime: 9, Radius: 2.5}");
    EXPECT_TRUE(whirlpool.GetItemStatsForCard().ends_with("<align=right>0 - 2.5</align>"));
}

// The barge tower.

struct Tow {
    // The handles are copied when the item is put on and do not follow it. After a rebuild
    // Item->SpawnedFriend is the new tower while Tower still means the first, and the tests
    // compare the two.
    Ref<Item_BargeTower> Item;
    Ref<Barge> Barge;
    Ref<BrinkoFriend> Tower;
};

class BargeTowers : public ItemTest {
protected:
    // Equipping is enough to send out the barge and start the tower, so no test here calls Fire.
    static Tow TowOut() {
        auto& item = Equip<Item_BargeTower>("barge_tower");
        return {&item, item.SpawnedBarge, item.SpawnedFriend};
    }
};

TEST_F(BargeTowers, ABargeTowerIsUnhurtWhileItIsBuiltAndItsRiseEndsWithTheBar) {
    const Tow tow = TowOut();
    ASSERT_TRUE(tow.Barge && tow.Tower);
    EXPECT_THAT(Barge::Barges(), ElementsAre(tow.Barge));
    EXPECT_TRUE(tow.Tower->GodMode);
    // Inactive children are searched too, so the clip player is found even while its object is
    // switched off.
    const ClipPlayer& clips = *tow.Tower->Self().GetInChildren<ClipPlayer>(Inactive::Include);
    RunSeconds(3);
    ASSERT_TRUE(tow.Item->CaptureBar);
    // The rise and the bar must agree with each other and with the clock: half done at 3 seconds
    // makes a build of six. The next wait ends at 6.2, just past it.
    EXPECT_NEAR(clips.NormalizedTime(), tow.Item->CaptureBar->Value->Fill, 0.02f);
    EXPECT_NEAR(clips.NormalizedTime(), 0.5f, 0.02f);
    RunSeconds(3.2f);
    EXPECT_FALSE(tow.Tower->GodMode);
    EXPECT_FALSE(tow.Item->CaptureBar);
    EXPECT_TRUE(tow.Tower->IsAggro());
}

TEST_F(BargeTowers, AFallenTowerIsRebuiltOnTheSameBarge) {
    const Tow tow = TowOut();
    // Past the six seconds of building, so GodMode is off before the tower is killed.
    RunSeconds(6.5f);
    tow.Tower->Kill();
    RunSeconds(2.2f);
    ASSERT_TRUE(tow.Item->SpawnedFriend);
    // A new tower, but the same barge. GodMode is on again because the rebuilt tower goes through
    // its building time as the first did.
    EXPECT_NE(tow.Item->SpawnedFriend, tow.Tower);
    EXPECT_EQ(tow.Item->SpawnedBarge, tow.Barge);
    EXPECT_TRUE(tow.Item->SpawnedFriend->GodMode);
}

// The rebuild still waiting put up a barge and a tower that nothing would ever take away.
TEST_F(BargeTowers, ATowerUnequippedWhileItsRebuildWaitsLeavesNothingAfloat) {
    const Tow tow = TowOut();
    RunSeconds(6.5f);
    tow.Tower->Kill();
    // Long enough for the tower to fall but short of the rebuild, which the test above finds done
    // after 2.2 seconds. The three seconds that follow the unequip carry the test past that
    // moment.
    RunSeconds(1);
    Unequip();
    RunSeconds(3);
    EXPECT_FALSE(tow.Barge);
    EXPECT_THAT(Barge::Barges(), IsEmpty());
    // The fallen tower may still be among the living, so the check is for health and not for
    // absence.
    for (Object* object : Lifetimes::Living())
        if (const auto* friendly = As<BrinkoFriend>(object))
            EXPECT_LE(friendly->Health(), 0) << friendly->Self().Name;
}

// The dragon.

TEST_F(HazardItems, TheDragonCrossesOnAlternateDiagonalsAndTheMusicComesBack) {
    auto& dragon = Equip<Item_Dragon>("dragon_horn");
    RunSeconds(5);
    const float volume = MusicVolume();
    // Without this the silence checked next, and the comparison at the end, could pass with music
    // that was never playing.
    ASSERT_GT(volume, 0);
    dragon.Fire();
    // No frame has run since Fire, so the music must fall silent within the call itself.
    EXPECT_EQ(MusicVolume(), 0);
    std::vector<float> yaws;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        RunFrames();
        // A heading is noted only when it differs from the last one noted, so a pass flown
        // straight adds one entry however many frames it takes. Two passes running on the same
        // diagonal would merge into one and fail the count of three.
        if (dragon.DragonController && dragon.DragonController->Self().IsActive() &&
            (yaws.empty() || DeltaAngle(yaws.back(), dragon.DragonController->Self().Euler().y) != 0))
            yaws.push_back(dragon.DragonController->Self().Euler().y);
    }
    ASSERT_THAT(yaws, SizeIs(3));
    EXPECT_NEAR(DeltaAngle(yaws[0], -45), 0, 1e-3f);
    EXPECT_NEAR(DeltaAngle(yaws[1], -135), 0, 1e-3f);
    EXPECT_NEAR(DeltaAngle(yaws[2], -45), 0, 1e-3f);
    EXPECT_FALSE(dragon.DragonController);
    EXPECT_EQ(MusicVolume(), volume);
}

TEST_F(HazardItems, ADragonUnequippedInMidAttackGoesHomeBringsBackTheMusicAndComesNoMore) {
    auto& dragon = Equip<Item_Dragon>("dragon_horn");
    RunSeconds(5);
    dragon.Fire();
    ASSERT_TRUE(RunUntil([&] { return dragon.DragonController && dragon.DragonController->Self().IsActive(); }));
    // The item may drop its own handle when unequipped, so the dragon is followed through this one
    // to see it back under its pool's container.
    const Ref<DragonWeaponController> flying = dragon.DragonController;
    EXPECT_EQ(MusicVolume(), 0);
    Unequip(E_SLOT_TYPE::ACTIVE);
    RunFrames(2);
    EXPECT_GT(MusicVolume(), 0);
    const PoolObject& pooled = flying->Self().Require<PoolObject>();
    EXPECT_EQ(flying->Self().Parent(), pooled.ContainerTransform.Get());
    // Time for a further pass to begin if one were still scheduled; the dragon must still be in
    // its pool afterwards.
    RunSeconds(15);
    EXPECT_EQ(flying->Self().Parent(), pooled.ContainerTransform.Get());
}

} // namespace
} // namespace skerrow

namespace skerrow {
namespace {

TEST_F(HazardItems, AFenceAsternShocksAChaserThatTouchesItAndSinksAfterFiveSeconds) {
    auto& fence = Begin<Item_ElectricFence>("{WeaponToFire: ELECTRIC_FENCE, DamageRange: [3, 3]}");
    TargetDummy& chaser = Enemy(0, -1.2f);
    Body& body = LooseBody(chaser);
    // Free to drift along x and z, but kept from sinking, rising or turning.
    body.Frozen = {.Y = true, .Pitch = true, .Yaw = true, .Roll = true};
    fence.Fire();
    // Fire must have placed the fence already, since no frame runs before this search. IsLive
    // passes over hazards that are not in use.
    Ref<HurtWhileTouching> placed;
    for (Object* object : Lifetimes::Living())
        if (auto* hazard = As<HurtWhileTouching>(object); hazard && hazard->IsLive())
            placed = hazard;
    ASSERT_TRUE(placed);
    RunSeconds(1);
    EXPECT_THAT(chaser.Hits, testing::Not(IsEmpty()));
    // Six seconds in all, one more than the fence lasts. It is asked whether it is live, not
    // whether it exists, because its object may outlast its use.
    RunSeconds(5);
    EXPECT_FALSE(placed->IsLive());
}

// The shark comes three seconds after its call, where the marker has been dragged to; a call taken off the ship before
// then once left a shark that nothing took away again.
TEST_F(HazardItems, ASharkCallLeavesNeitherSharkNorMarkerWhenUnequippedBeforeTheSharkComes) {
    // With the tutorial marked as shown, its window is not due when the marker first appears.
    Profile().SetHasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::WORLD_DRAGGABLE);
    for (const bool unequipEarly : {false, true}) {
        SCOPED_TRACE(unequipEarly ? "unequipped early" : "left to come");
        auto& call = Equip<Item_SharkBite>("shark_call");
        call.CooldownTimer = 0;
        RunFrames(2);
        call.OnOwningSlotPressed(true);
        call.OnOwningSlotPressed(false);
        RunSeconds(0.5f);
        EXPECT_EQ(ActiveOnes<WorldDraggable>(), 1);
        if (unequipEarly)
            Unequip(E_SLOT_TYPE::ACTIVE);
        // Counted from half a second after the call, so it ends that much after the marker's time,
        // with the shark already there unless the call was taken off.
        RunSeconds(Item_SharkBite::MarkerSeconds);
        EXPECT_EQ(ActiveOnes<SharkBiteAnimController>(), unequipEarly ? 0 : 1);
        if (!unequipEarly)
            Unequip(E_SLOT_TYPE::ACTIVE);
        RunFrames(2);
        EXPECT_EQ(ActiveOnes<SharkBiteAnimController>(), 0);
        EXPECT_EQ(ActiveOnes<WorldDraggable>(), 0);
    }
}

} // namespace
} // namespace skerrow
