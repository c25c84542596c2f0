/*
 * Puts held, charged and worn items on a simulated ship and checks how they strike, how long they
 * stay busy, and what they give back when taken off. Many of them act by themselves once
 * CooldownTimer is 0 and a target is in reach, so the tests clear the timer and run frames instead
 * of calling Fire, while the power stone is worked by pressing and releasing its slot. TargetDummy
 * enemies record their hits, which are judged against the item's own DamageRange.
 */
#include "engine/physics/Collider.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/items/kinds/BeamItems.h"
#include "game/items/kinds/ChargedItems.h"
#include "game/items/kinds/OrbitingItems.h"
#include "game/items/kinds/StatItems.h"
#include "game/items/kinds/ThrownItems.h"
#include "game/ship/BoatMotor.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/TrapProjectiles.h"
#include "game/weapons/beams/ChargedBeam.h"
#include "game/weapons/melee/BallDamage.h"
#include "game/weapons/melee/MeleeWeapon.h"
#include "game/weapons/melee/WreckingBall.h"
#include "game/world/props/DestructableObject.h"
#include "tests/game/items/ItemTest.h"

namespace skerrow {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

class HoldItems : public ItemTest {
protected:
    // The objects come back as Ref handles, which a test can keep past an unequip to see whether
    // they were destroyed or merely put away. IsLive leaves out those not in use.
    template <class T>
    static std::vector<Ref<T>> Live() {
        std::vector<Ref<T>> found;
        for (Object* object : Lifetimes::Living())
            if (T* match = As<T>(object); match && match->IsLive())
                found.push_back(match);
        return found;
    }

    // The prop is returned activated and one frame old, ready to be struck.
    static DestructableObject& Prop(std::string_view name, Vec3 position) {
        auto& prop = SpawnAt<DestructableObject>(fmt::format("Props/{}", name), position);
        prop.Activate();
        RunFrames(1);
        return prop;
    }

    /// Sails the ship round in a tight circle, as a captain turns hard to swing a ball.
    static void TurnHard(float seconds) {
        BoatMotor& motor = *Player().MotorComponent();
        motor.Resume();
        // The turn is given afresh before each frame. One frame is run for each physics step
        // counted, so the length holds as long as a frame lasts one step. The ship stays wherever
        // the circle leaves it.
        for (float t = 0; t < seconds; t += Time::PhysicsStep) {
            motor.Turn(1);
            RunFrames(1);
        }
        motor.Stop();
    }
};

TEST_F(HoldItems, ABoomerangStrikesItsTargetAndComesHomeToItsPool) {
    TargetDummy& enemy = Enemy(1.8f, 0.6f);
    Equip("boomerang").CooldownTimer = 0;
    EXPECT_TRUE(RunUntil([&] { return !enemy.Hits.empty(); }, 2));
    // Taken off just after the strike, with the boomerang still out, which then has 2.5 seconds to
    // come home without its item.
    Unequip();
    RunSeconds(2.5f);
    EXPECT_THAT(Live<SendCollisionMessage>(), IsEmpty());
}

TEST_F(HoldItems, TheSawToothBreaksOnlySmallWrecksAndBitesWithoutTheDamageModifier) {
    // Tripled, a roll would normally pass the top of DamageRange, so the upper limit below shows
    // that the modifier is left out.
    Player().DamageModifier = 3;
    TargetDummy& enemy = Enemy(0, 1.6f);
    DestructableObject& small = Prop("Dock_Small", Player().Self().Position() + Vec3(0.25f, 0, 1.2f));
    DestructableObject& large = Prop("Dock_Large", Player().Self().Position() + Vec3(-0.4f, 0, 2.2f));
    auto& tooth = Equip<Item_CrocSawTooth>("croc_saw_tooth");
    tooth.CooldownTimer = 0;
    RunSeconds(2);
    // A graze of the bow aside, one bite of its own size.
    EXPECT_THAT(enemy.Hits, testing::Contains(testing::AllOf(testing::Ge(tooth.DamageRange.RangeStart),
                                                             testing::Le(tooth.DamageRange.RangeEnd))));
    EXPECT_THAT(enemy.Hits, Each(testing::Le(tooth.DamageRange.RangeEnd)));
    EXPECT_TRUE(small.DidHit);
    EXPECT_FALSE(large.DidHit);
}

TEST_F(HoldItems, ABallDealsHalfItsRollAtRestAndAllOfItAtThriceTopSpeed) {
    struct Case {
        int Roll;
        float Factor;
        int Damage;
    };
    // Half the roll always counts and the factor scales the other half. A roll of 60 at 0.75 gives
    // 30 + 22.5 = 52.5, dealt as 52, and 75 at 0.5 gives 37.5 + 18.75 = 56.25, dealt as 56.
    for (const Case& test : {Case{60, 0.75f, 52}, Case{60, 1, 60}, Case{60, 0, 30}, Case{75, 0.5f, 56}})
        EXPECT_EQ(BallDamage::ScaledDamage(test.Roll, test.Factor), test.Damage) << test.Roll << " " << test.Factor;
}

TEST_F(HoldItems, WreckingBallsStrikeOnAHardTurnAndAreDestroyedWithTheirItem) {
    Equip("wrecking_flail");
    RunSeconds(1);
    std::vector<Ref<WreckingBall>> balls = Live<WreckingBall>();
    ASSERT_THAT(balls, SizeIs(2));
    // One hangs off each beam.
    const Vec3 ship = Player().Self().Position();
    const Vec3 right = Player().Self().Right();
    std::vector<float> sides;
    // The dot product with the ship's right gives how far each ball lies to starboard, negative to
    // port. Sorting makes the check independent of the order in which the balls were found.
    for (const Ref<WreckingBall>& ball : balls)
        sides.push_back(Dot(ball->Self().GetInChildren<BallDamage>()->Self().Position() - ship, right));
    std::ranges::sort(sides);
    EXPECT_LT(sides[0], -0.3f);
    EXPECT_GT(sides[1], 0.3f);

    // Twelve enemies at steps of 0.52 radians, 6.24 for a whole turn, stand 2 away from the centre
    // of the expected circle. One of them struck is enough, since the balls' exact path is not
    // foretold.
    std::vector<Ref<TargetDummy>> ring;
    // About the circle that a hard turn to starboard sails.
    for (int i = 0; i < 12; ++i)
        ring.push_back(&Enemy(0.7f + 2 * std::cos(i * 0.52f), -0.5f + 2 * std::sin(i * 0.52f)));
    TurnHard(6);
    EXPECT_TRUE(std::ranges::any_of(ring, [](const Ref<TargetDummy>& enemy) { return !enemy->Hits.empty(); }));
    Unequip();
    RunFrames(2);
    // The balls are destroyed and not pooled, so the handles themselves must have turned false.
    for (const Ref<WreckingBall>& ball : balls)
        EXPECT_FALSE(ball);
}

TEST_F(HoldItems, ACutlassSwingsOnceAtItsTargetAndGoesBackToItsPool) {
    Player().DamageModifier = 4;
    TargetDummy& enemy = Enemy(0.3f, 0.7f);
    auto& cutlass = Equip<Item_Melee>("cutlass");
    cutlass.CooldownTimer = 0;
    // Copied while the item is still on the ship, since the check comes after Unequip.
    const float hardest = cutlass.DamageRange.RangeEnd;
    EXPECT_TRUE(RunUntil([&] { return !enemy.Hits.empty(); }, 1));
    // Taken off in mid swing: the extra second would show a second strike, and also gives the
    // blade time to go back.
    Unequip();
    RunSeconds(1);
    ASSERT_THAT(enemy.Hits, SizeIs(1));
    EXPECT_LE(enemy.Hits[0], hardest);
    EXPECT_THAT(Live<MeleeWeapon>(), IsEmpty());
}

// A swing that the item's range lets it take lands: the blade is as long as the range says.
TEST_F(HoldItems, ACutlassReachesAShipAtTheEdgeOfItsRange) {
    auto& cutlass = Equip<Item_Melee>("cutlass");
    // The offsets are about 1.5, 1.48 and 1.53 long, to the side, to the other side and ahead. The
    // assertion on AttackRange stops the test if the range is ever cut below them, since a miss
    // would then prove nothing.
    for (const Vec3 offset : {Vec3(1.5f, 0, 0), Vec3(-1.25f, 0, 0.8f), Vec3(0.3f, 0, 1.5f)}) {
        auto& enemy = SpawnAt<BrinkoEnemy>("Units/Human/Ship_Small", WithY(Player().Self().Position() + offset, 0));
        enemy.Activate();
        RunFrames(2);
        ASSERT_LE(Length(offset), cutlass.AttackRange.RangeEnd);
        // The new ship has to be among the player's targets before the cooldown is cleared, or the
        // cutlass could find nothing to swing at.
        Player().GatherTargets();
        // This is a real enemy and not a dummy, so a strike is read from its health.
        const int before = enemy.Health();
        cutlass.CooldownTimer = 0;
        RunSeconds(1);
        EXPECT_LT(enemy.Health(), before) << "a ship at " << offset.x << ", " << offset.z;
        // Removed before the next offset is tried, so that the cutlass has one ship to choose.
        Destroy(enemy.Self());
        RunFrames(1);
    }
}

TEST_F(HoldItems, ARayHoldsTheCooldownUntilItHasBurnedOut) {
    TargetDummy& enemy = Enemy(0, 1.5f);
    auto& ray = Equip<Item_RaycastDamage>("dragons_breath");
    ray.CooldownTimer = 0;
    RunFrames(3);
    ASSERT_TRUE(ray.IsFiring);
    // Still burning after two seconds, and done within two more: IsFiring must cover the whole
    // burn and then clear.
    RunSeconds(2);
    EXPECT_TRUE(ray.IsFiring);
    EXPECT_TRUE(RunUntil([&] { return !ray.IsFiring; }, 2));
    // Three strikes of the flame, between the ticks of its burn.
    EXPECT_EQ(std::ranges::count_if(enemy.Hits, [&](int hit) { return hit >= ray.DamageRange.RangeStart; }), 3);
}

// Its skulls are shots with timers of their own, which must not end a skull that is still circling.
TEST_F(HoldItems, ASkullRingKeepsItsSkullsUntilTheyBurstAndGrowsThemAllBack) {
    auto& ring = Equip<Item_Skull>("skull_ring");
    // A copy, so that the same three skulls can be checked after they have burst and grown back,
    // whatever the item does to its own list.
    const std::vector<Ref<Projectile_Proximity>> skulls = ring.ChildSkulls;
    ASSERT_THAT(skulls, SizeIs(3));
    // No enemy is near, so nothing but a timer could end a skull in these 25 seconds.
    RunSeconds(25);
    for (const Ref<Projectile_Proximity>& skull : skulls)
        EXPECT_TRUE(skull && skull->IsLive());

    // Set in the skulls' path, with a collider for them to touch. Each of the three bursts on it
    // once, hence three hits.
    TargetDummy& enemy = Enemy(0.55f, 0);
    enemy.Self().Add<SphereCollider>().Radius = 0.2f;
    ASSERT_TRUE(RunUntil([&] { return ring.NumActiveSkulls == 0; }, 8));
    EXPECT_THAT(enemy.Hits, SizeIs(3));
    // With the enemy still there, skulls that had grown back would burst again and the count might
    // never reach three.
    Destroy(enemy.Self());
    // The count must still be 0 when the delay has run out, and reach three within four seconds
    // after it. The skulls that return are the same objects as at the start.
    RunSeconds(ring.SkullRespawnDelay);
    EXPECT_EQ(ring.NumActiveSkulls, 0);
    ASSERT_TRUE(RunUntil([&] { return ring.NumActiveSkulls == 3; }, 4));
    for (const Ref<Projectile_Proximity>& skull : skulls)
        EXPECT_TRUE(skull && skull->IsLive());
}

TEST_F(HoldItems, ASkullRingPutAwayWithASkullGoneComesBackWhole) {
    auto& first = Equip<Item_Skull>("skull_ring");
    const Ref<SceneObject> ring = first.WeaponSkull;
    TargetDummy& enemy = Enemy(0.55f, 0);
    enemy.Self().Add<SphereCollider>().Radius = 0.2f;
    // One missing skull is enough here: the ring must go back to its pool incomplete for the
    // second half to mean anything.
    ASSERT_TRUE(RunUntil([&] { return first.NumActiveSkulls < first.NumSkulls; }, 8));
    Destroy(enemy.Self());
    Unequip();
    RunFrames(1);

    // The pool hands the same ring out again: every skull on it must be counted, shown and heard.
    auto& again = Equip<Item_Skull>("skull_ring");
    // If the pool gave out another ring, the checks below would say nothing about one that was put
    // away damaged, so the test stops here.
    ASSERT_EQ(again.WeaponSkull, ring);
    EXPECT_THAT(again.ChildSkulls, SizeIs(again.NumSkulls));
    for (const Ref<Projectile_Proximity>& skull : again.ChildSkulls)
        EXPECT_TRUE(skull && skull->IsLive());
}

TEST_F(HoldItems, TwinHarpoonsTieTwoShipsForTheirTimeLetGoAndFireAgain) {
    std::vector<TargetDummy*> enemies{&Enemy(1.4f, 0.6f), &Enemy(-1.4f, 0.9f)};
    for (TargetDummy* enemy : enemies)
        enemy->Self().Add<SphereCollider>().Radius = 0.25f;
    // Both ships are made known to the player before the harpoons go on, since the item needs two
    // targets to fire.
    Player().GatherTargets();
    auto& harpoons = Equip<Item_HarpoonOld>("twin_harpoons");
    // Hits on both ships together. The dummies' lists are not cleared between firings, so the
    // second firing is seen as a rise above the earlier sum.
    const auto struck = [&] {
        size_t hits = 0;
        for (const TargetDummy* enemy : enemies)
            hits += enemy->Hits.size();
        return hits;
    };

    harpoons.CooldownTimer = 0;
    ASSERT_TRUE(RunUntil([&] { return struck() > 0; }, 2));
    EXPECT_TRUE(harpoons.HarpoonJoint);
    EXPECT_TRUE(harpoons.IsFiring);
    // One tether once ended every later firing: its end must free the ships and the item alike.
    RunSeconds(harpoons.HarpoonDuration + 0.2f);
    EXPECT_FALSE(harpoons.HarpoonJoint);
    EXPECT_FALSE(harpoons.IsFiring);
    EXPECT_FALSE(harpoons.FirstHarpoon->Self().IsActive());
    EXPECT_FALSE(harpoons.SecondHarpoon->Self().IsActive());

    const size_t before = struck();
    harpoons.CooldownTimer = 0;
    EXPECT_TRUE(RunUntil([&] { return struck() > before; }, 2));
    EXPECT_TRUE(harpoons.HarpoonJoint);
}

TEST_F(HoldItems, TwinHarpoonsWaitForASecondShip) {
    Enemy(1.4f, 0.6f).Self().Add<SphereCollider>().Radius = 0.25f;
    Player().GatherTargets();
    auto& harpoons = Equip<Item_HarpoonOld>("twin_harpoons");
    harpoons.CooldownTimer = 0;
    // A full second with the cooldown at 0 and one ship in reach: the missing second target is
    // what holds the item back.
    RunSeconds(1);
    EXPECT_FALSE(harpoons.FirstHarpoon->Self().IsActive());
    EXPECT_FALSE(harpoons.IsFiring);
}

TEST_F(HoldItems, ABeamTakesItsLeapsFromItsBounceEntryOrListsItsOwn) {
    auto& listed = Begin<Item_Beam>(
        "{StatusEffects: [{Effect: BOUNCE, BounceTargets: 5, BounceDistance: 2, DamageReduction: 0.5}]}");
    // The numbers come from the BOUNCE entry already in the list, and the list stays at one, so
    // that entry is not added again.
    EXPECT_EQ(listed.MaxNumTargets, 5);
    EXPECT_FLOAT_EQ(listed.DamageFactorReduction, 0.5f);
    EXPECT_THAT(listed.StatusEffects, SizeIs(1));

    auto& own = Begin<Item_Beam>("{BounceEffect: {Effect: BOUNCE, BounceTargets: 2, BounceDistance: 4}}");
    EXPECT_EQ(own.MaxNumTargets, 2);
    EXPECT_FLOAT_EQ(own.MaxChainDistance, 4);
    // The other way round: here the list starts empty and the beam puts its own BounceEffect into
    // it.
    ASSERT_THAT(own.StatusEffects, SizeIs(1));
    EXPECT_EQ(own.StatusEffects[0].Effect, E_STATUS_EFFECT::BOUNCE);
}

TEST_F(HoldItems, TheCooldownCharmShortensLaterCooldownsUntilItIsTakenOff) {
    // Put on before the charm, yet its cooldown changes from 10 to 8 and back: CooldownTime takes
    // the player's modifier into account when asked, not when the item begins.
    ShipItem& cannon = Begin<ShipItem>("{BaseCooldownTime: 10}");
    Equip("stat_modifier_cooldown", 0);
    EXPECT_FLOAT_EQ(cannon.CooldownTime(), 8);
    Unequip();
    EXPECT_FLOAT_EQ(Player().CooldownModifier, 0);
    EXPECT_FLOAT_EQ(cannon.CooldownTime(), 10);
}

TEST_F(HoldItems, ChargesAreSetNotAddedWhileSpeedAndExperienceAddUp) {
    auto& first = Begin<Item_StatModifier_Damage>("{DamageModifier: 1.5}");
    auto& second = Begin<Item_StatModifier_Damage>("{DamageModifier: 2}");
    // The later charge replaces the earlier one: 2, and not 3 or 3.5.
    EXPECT_FLOAT_EQ(Player().DamageModifier, 2);
    first.OnItemEnd();
    // Ending either charge puts the modifier back to 1, even with the other still on the ship.
    EXPECT_FLOAT_EQ(Player().DamageModifier, 1);
    second.OnItemEnd();

    const float top = Player().MotorComponent()->MaxSpeed;
    auto& sail = Begin<Item_SpeedBoost>("{SpeedIncrease: 0.1}");
    auto& other = Begin<Item_SpeedBoost>("{SpeedIncrease: 0.1}");
    // Speed is added up and taken off item by item: two sails of 0.1 give 0.2, and ending one
    // leaves the other's 0.1.
    EXPECT_NEAR(Player().MotorComponent()->MaxSpeed, top + 0.2f, 1e-5f);
    sail.OnItemEnd();
    EXPECT_NEAR(Player().MotorComponent()->MaxSpeed, top + 0.1f, 1e-5f);
    other.OnItemEnd();

    auto& glass = Begin<Item_XPBonus>("{XpMultiplier: 0.1}");
    EXPECT_FLOAT_EQ(Profile().XpMultiplier, 1.1f);
    glass.OnItemEnd();
    // Ended twice on purpose: a second end must not take off another tenth, which would leave 0.9.
    glass.OnItemEnd();
    EXPECT_FLOAT_EQ(Profile().XpMultiplier, 1);
}

TEST_F(HoldItems, CardsShowTheShareThatACharmAdds) {
    // A damage modifier is a factor, so 1.5 is shown as the 50% above 1. The experience and
    // cooldown values are shares already: 0.1 reads 10% and 0.2 reads 20.0%.
    EXPECT_THAT(BuildAsset<Item_StatModifier_Damage>("{DamageModifier: 1.5}").GetItemStatsForCard(),
                testing::HasSubstr(">50%<"));
    EXPECT_EQ(BuildAsset<Item_XPBonus>("{XpMultiplier: 0.1}").GetItemStatsForCard(), "Boosts XP gains by 10%");
    EXPECT_THAT(BuildAsset<Item_StatModifier_Cooldown>("{CooldownModifier: 0.2}").GetItemStatsForCard(),
                testing::HasSubstr(">20.0%<"));
}

TEST_F(HoldItems, AFullChargeFiresTheWideStrongBeamAndAPressInTheCooldownFiresNothing) {
    TargetDummy& enemy = Enemy(0, 2);
    auto& stone = Equip<Item_PowerStone>("power_stone", 0);
    struct Case {
        float Held;
        float Width;
        int Damage;
    };
    // Held for 0.9 seconds the stone gives the narrow beam with the lowest damage, and for 1.4 the
    // wide one with the highest, so the full charge is reached somewhere between the two.
    for (const Case& test : {Case{0.9f, 1, stone.DamageRange.RangeStart}, Case{1.4f, 3, stone.DamageRange.RangeEnd}}) {
        SCOPED_TRACE(test.Held);
        stone.CooldownTimer = 0;
        RunFrames(2);
        stone.OnOwningSlotPressed(true);
        RunSeconds(test.Held);
        stone.OnOwningSlotPressed(false);
        RunFrames(1);
        std::vector<Ref<ChargedBeam>> beams = Live<ChargedBeam>();
        ASSERT_THAT(beams, SizeIs(1));
        EXPECT_FLOAT_EQ(beams[0]->LineWidth(), test.Width);
        EXPECT_EQ(beams[0]->Damage, test.Damage);
        // The beam must be gone and the item idle before the next round, which expects to find
        // exactly one beam.
        EXPECT_TRUE(RunUntil([&] { return Live<ChargedBeam>().empty() && !stone.IsFiring; }, 4));
    }
    EXPECT_THAT(enemy.Hits, testing::Not(IsEmpty()));

    // Pressed while it cools down, then let go once it is ready: no beam, and no leftover full charge.
    stone.CooldownTimer = 5;
    stone.OnOwningSlotPressed(true);
    // Setting the timer by hand between press and release makes the cooldown end while the slot is
    // held.
    stone.CooldownTimer = 0;
    stone.OnOwningSlotPressed(false);
    RunFrames(2);
    EXPECT_THAT(Live<ChargedBeam>(), IsEmpty());
    EXPECT_FALSE(stone.IsFiring);
}

TEST_F(HoldItems, AChargeDoesNotGrowWhileTheGameIsPaused) {
    auto& stone = Equip<Item_PowerStone>("power_stone", 0);
    stone.CooldownTimer = 0;
    RunFrames(2);
    stone.OnOwningSlotPressed(true);
    RunSeconds(0.3f);
    GameManager::TogglePause(true);
    const float before = stone.ChargeLevel;
    // Longer than a full charge takes, so a charge that ran on through the pause would be plain to
    // see.
    RunSeconds(2);
    EXPECT_FLOAT_EQ(stone.ChargeLevel, before);
    GameManager::TogglePause(false);
    RunSeconds(0.3f);
    // The slot has been held for 0.6 seconds of play, short of a full charge. A level below 1 also
    // shows that the paused time is not made up afterwards.
    EXPECT_GT(stone.ChargeLevel, before);
    EXPECT_LT(stone.ChargeLevel, 1);
}

} // namespace
} // namespace skerrow
