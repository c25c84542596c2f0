/*
 * Fires weapon items at dummy hulls in a simulated scene and checks timing, damage and what is
 * left in flight. A test places its hulls, builds an item from inline text with Begin or equips
 * one by id with Equip, fires it, then steps the simulation with RunFrames, RunSeconds or
 * RunUntil. Results are read from the Hits and Pushes recorded by the dummies and from counts of
 * live objects. Several tests take the item away between launch and impact, so the shot must
 * finish without it. The harpoon tests reuse the same fixture with hulls that are free to move.
 */
#include "game/ai/BrinkoFriend.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/kinds/HomingItems.h"
#include "game/items/kinds/Item_Harpoon.h"
#include "game/items/kinds/Item_Torpedo.h"
#include "game/items/kinds/RepairShots.h"
#include "game/items/kinds/SniperItems.h"
#include "game/items/kinds/SplashItems.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/Projectile_TechMissile.h"
#include "game/weapons/VerrinSmartProjectile.h"
#include "game/weapons/WinchController.h"
#include "tests/game/items/ItemTest.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FiredItems : public ItemTest {
protected:
    // A hull that forces can't move, because its body is kinematic, so the distances a test sets
    // up still hold after a hit. A shove is still recorded in Pushes. Use Boat in the harpoon
    // fixture for a hull that has to be dragged.
    static TargetDummy& Still(float x, float z) {
        TargetDummy& enemy = Enemy(x, z);
        enemy.Self().GetOrAdd<Body>().IsKinematic = true;
        return enemy;
    }

    /// How many of this kind are in flight.
    template <class T>
    static std::size_t Live() {
        // Walks all living objects, not only those in flight. The IsLive check matters because
        // pooled shots go on existing between uses and would otherwise be counted.
        return static_cast<std::size_t>(std::ranges::count_if(Lifetimes::Living(), [](Object* object) {
            const auto* shot = As<T>(object);
            return shot && shot->IsLive();
        }));
    }
};

TEST_F(FiredItems, SplashFallsOffFromTheCentreToTheRim) {
    auto& item = Begin<Item_AOEProjectile>(
        "{type: Item_AOEProjectile, StatusEffects: [{Effect: SPLASH, Radius: 4, DamageFalloff: [0.5, 1]}]}");
    // The shell is only an argument here. Nothing is fired, and the damage formula is called
    // directly.
    Projectile& shell = Spawn("components: {Projectile_Smart: {}}").Require<Projectile>();
    const struct {
        float Distance;
        int Damage;
    } table[] = {{0, 20}, {2, 15}, {4, 10}, {5.5f, 10}};
    // The factor slides from 1 at the centre to 0.5 at the rim: at distance 2 of radius 4 it is
    // 0.75, so 20 becomes 15. Beyond the rim it stays at 0.5, so 5.5 still gives 10; this call
    // doesn't leave out units that are too far away. A new unit for each row keeps Hits to a
    // single entry.
    for (const auto& row : table) {
        TargetDummy& unit = Spawn("components: {TargetDummy: {}}").Require<TargetDummy>();
        unit.Self().SetPosition({row.Distance, 0, 0});
        item.CalculateSplashDamage(shell, 20, nullptr, unit);
        EXPECT_THAT(unit.Hits, ElementsAre(row.Damage)) << row.Distance;
    }
}

TEST_F(FiredItems, TheUnitStruckIsShovedButNotHurtAgainAndTwoHullsAreSplashedOnce) {
    TargetDummy& struck = Still(0, 2.5f);
    TargetDummy& neighbour = Still(0.6f, 2.5f);
    // A second collider on the same unit. The splash must count units and not colliders, or the
    // neighbour would be hit twice.
    neighbour.Self().Add<BoxCollider>();
    auto& item = Begin<Item_AOEProjectile>(
        "{type: Item_AOEProjectile, WeaponToFire: GRENADE, DamageRange: [30, 30], "
        "StatusEffects: [{Effect: SPLASH, Radius: 1.5, DamageFalloff: [0.5, 1], Knockback: 2}]}");
    item.FireToTarget(Player().GetFirePosition(), &struck, false);
    ASSERT_TRUE(RunUntil([&] { return !struck.Hits.empty(); }, 3));
    // Leaves time for the splash to follow the direct hit, so that an extra hit would show up in
    // the counts below.
    RunFrames(2);
    EXPECT_EQ(struck.Hits.size(), 1u);
    EXPECT_EQ(struck.Pushes.size(), 1u);
    EXPECT_EQ(neighbour.Hits.size(), 1u);
}

TEST_F(FiredItems, AStickyBombTicksForItsSoundThenBlowsThreeSecondsAfter) {
    TargetDummy& enemy = Still(0, 2.5f);
    // Both falloff values are 1, so the blast does the full 50 wherever the hull sits within the
    // radius.
    auto& item = Begin<Item_StickyBomb>(
        "{type: Item_StickyBomb, WeaponToFire: STICKY_BOMB, OnHitSFX: TIME_BOMB_DETONATION_TIMER, DamageRange: [50, "
        "50], "
        "TimeBeforeExplode: 3, StatusEffects: [{Effect: SPLASH, Radius: 1, DamageFalloff: [1, 1]}]}");
    // The wait is the length of the ticking clip plus TimeBeforeExplode. It is read from the clip,
    // so the test still holds if the sound is replaced.
    const float fuse = BrinkoAudioManager::SFXManager->Clips.at(E_GAME_SFX::TIME_BOMB_DETONATION_TIMER).Length();
    ASSERT_GT(fuse, 0);
    bool stuck = false;
    item.OnHit.Add(Owner(), [&](IDamageable*, Vec3) { stuck = true; });
    item.FireToTarget(Player().GetFirePosition(), &enemy, false);
    ASSERT_TRUE(RunUntil([&] { return stuck; }, 3));
    EXPECT_THAT(enemy.Hits, IsEmpty());
    // Probes both sides of the deadline: nothing at fuse + 2.9 seconds, the blast by fuse + 3.1.
    RunSeconds(fuse + 2.9f);
    EXPECT_THAT(enemy.Hits, IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(enemy.Hits, ElementsAre(50));
}

TEST_F(FiredItems, ARocketRackVolleyTakesOnePointTwoSecondsAndItsRocketsGoBackAfterIt) {
    Still(0, 4.5f);
    auto& rack = Equip<Item_Missle>("rocket_rack");
    // Copied before Unequip, so the checks after it don't have to go through the rack.
    const std::vector<Ref<VerrinSmartProjectile>> rockets = rack.Missles;
    ASSERT_EQ(rockets.size(), 3u);
    rack.CooldownTimer = 0;
    ASSERT_TRUE(RunUntil([&] { return rockets[0]->IsLive(); }, 2));
    // Half a second after the first rocket goes live, the second is out and the third is still
    // waiting, which shows that they leave one by one.
    RunSeconds(0.5f);
    EXPECT_TRUE(rockets[1]->Self().IsActiveInScene());
    EXPECT_FALSE(rockets[2]->Self().IsActiveInScene());
    Unequip();
    RunSeconds(0.55f);
    // At about 1.05 seconds the volley is still running, so the first rocket must not yet have
    // both ended its use and returned to its pool's container. At about 1.25 seconds all three
    // must be back there.
    EXPECT_FALSE(rockets[0]->Self().Get<PoolObject>()->UsesEnded() > 0 &&
                 rockets[0]->Self().Parent() == rockets[0]->Self().Get<PoolObject>()->ContainerTransform.Get());
    RunSeconds(0.2f);
    for (const Ref<VerrinSmartProjectile>& rocket : rockets)
        EXPECT_EQ(rocket->Self().Parent(), rocket->Self().Get<PoolObject>()->ContainerTransform.Get());
}

TEST_F(FiredItems, ASwarmLeavesAtHalfSecondIntervals) {
    Still(0, 4.8f);
    auto& swarm =
        Begin<Item_TechMissile>("{type: Item_TechMissile, WeaponToFire: SWARM_MISSILE, MoveSpeed: [0.3, 0.3]}");
    swarm.PlayerShip = &Player();
    ASSERT_TRUE(swarm.GetTargets());
    swarm.Fire();
    std::vector<std::size_t> flying;
    // The waits add up to 0.45, 0.55, 1.05 and 1.55 seconds, just before the first launch at 0.5
    // and just after the launches at 0.5, 1.0 and 1.5. The low MoveSpeed keeps early missiles in
    // the air while later ones are counted.
    for (const float wait : {0.45f, 0.1f, 0.5f, 0.5f}) {
        RunSeconds(wait);
        flying.push_back(Live<Projectile_TechMissile>());
    }
    EXPECT_THAT(flying, ElementsAre(0u, 1u, 2u, 3u));
}

// A volley goes on while its target floats and its ship sails; a sunk target, or a ship changed for another, ends it.
TEST_F(FiredItems, ASniperVolleyEndsWithItsTargetOrItsShip) {
    enum class Midway { Nothing, TargetSinks, ShipChanges };
    const struct {
        Midway Then;
        std::size_t Shots;
    } table[] = {{Midway::Nothing, 3}, {Midway::TargetSinks, 1}, {Midway::ShipChanges, 1}};
    for (const auto& row : table) {
        SCOPED_TRACE(static_cast<int>(row.Then));
        TargetDummy& enemy = Still(0, 4);
        // At this bullet speed no shot reaches the hull during the test, so the number of live
        // bullets equals the number fired.
        auto& rifle = Begin<Item_Sniper>("{type: Item_Sniper, WeaponToFire: SNIPER, NumProjectilesToFire: 3, "
                                         "TimeBetweenFire: 0.2, BulletSpeed: 0.01}");
        rifle.PlayerShip = &Player();
        ASSERT_TRUE(rifle.GetTargets());
        rifle.Fire();
        if (row.Then == Midway::TargetSinks) {
            enemy.HealthLeft = 0;
        } else if (row.Then == Midway::ShipChanges) {
            GameManager::ChangeShips();
            DropAnchor();
        }
        // Three shots need two gaps of 0.2 seconds, so 0.7 is enough for a full volley. In the
        // interrupted rows only the shot already fired by then remains.
        RunSeconds(0.7f);
        EXPECT_EQ(Live<Projectile_Single>(), row.Shots);
        // A bullet lives four seconds; the next row starts on an empty sea.
        Destroy(enemy.Self());
        RunSeconds(4.1f);
        EXPECT_EQ(Live<Projectile_Single>(), 0u);
    }
}

// The battery's sweep turns clockwise from the bow; each hull that it finds gets a flight of its own, one flight
// after the other, in the order they were found.
TEST_F(FiredItems, ARocketBatterySendsAFlightAtEachHullItsSweepFindsInTurn) {
    // Listed in the order the sweep meets them. Seen from the origin with the bow along +z, they
    // bear about 30, 150 and 270 degrees clockwise.
    const std::vector<Ref<TargetDummy>> hulls{&Still(1, 1.7f), &Still(1, -1.7f), &Still(-2, 0)};
    for (const Ref<TargetDummy>& hull : hulls)
        hull->Self().Add<SphereCollider>().Radius = 0.3f;
    auto& battery = Equip<Item_MissileLauncher>("rocket_battery");
    // One sweep only.
    battery.BaseCooldownTime = 60;
    battery.CooldownTimer = 0;
    std::vector<int> struck;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Notes each hull once, at its first hit, so struck holds the order in which the
            // flights arrived.
            for (int index = 0; index < CountOf(hulls); ++index)
                if (!hulls[index]->Hits.empty() && !Contains(struck, index))
                    struck.push_back(index);
            return struck.size() == hulls.size();
        },
        15));
    EXPECT_THAT(struck, ElementsAre(0, 1, 2));
    const int flight = battery.MissileToFire->MissileCount;
    Unequip();
    // Lets missiles still in the air land, so each hull can be checked for one whole flight, no
    // more and no less.
    RunSeconds(6);
    for (const Ref<TargetDummy>& hull : hulls)
        EXPECT_EQ(CountOf(hull->Hits), flight);
}

TEST_F(FiredItems, RepairParcelsOfTwentyFiveMendTwoAtATimeTenTimes) {
    BrinkoFriend& escort =
        SpawnCopy(*Resources::LoadAll<BrinkoFriend>("Units/Friends").at(0), Vec3(0, 0, -2.5f), Quat());
    escort.Self().SetActive(true);
    RunFrames(2);
    escort.Aggro();
    escort.StopAllProcesses();
    // Half health leaves room for the whole repair; near full health the cap could hide some of
    // it.
    escort.Hit(escort.GetMaxHealth() / 2, false);
    const int hurt = escort.Health();

    auto& parcels = Begin<Item_BasicProjectile_Heal>("{type: Item_BasicProjectile_Heal, WeaponToFire: HEALTH_SCRAP, "
                                                     "HealAmount: 25, AttackRange: [0, 5], BaseCooldownTime: 100}");
    parcels.PlayerShip = &Player();
    ASSERT_TRUE(parcels.GetTargets());
    parcels.Fire();
    ASSERT_TRUE(RunUntil([&] { return escort.Health() > hurt; }, 3));
    // A parcel of 25 is paid out in ten whole-number parts of 2, so 20 points arrive in total.
    // Five parts are in 4.5 seconds after the first, which puts them about a second apart.
    EXPECT_EQ(escort.Health(), hurt + 2);
    RunSeconds(4.5f);
    EXPECT_EQ(escort.Health(), hurt + 2 * 5);
    RunSeconds(8);
    EXPECT_EQ(escort.Health(), hurt + 20);
}

TEST_F(FiredItems, ATorpedoLeavesTheTubeAbeamOfTheLineToItsTarget) {
    TargetDummy& enemy = Still(3, 3);
    auto& tube =
        Begin<Item_Torpedo>("{type: Item_Torpedo, WeaponToFire: TORPED_BASIC, TorpedoProps: {TimeToActivate: 1}}");
    for (int launch = 0; launch < 4; ++launch) {
        tube.FireToTarget(&enemy);
        RunFrames(1);
        // A dot product near zero means a right angle to the target line, within about three
        // degrees, to either side. Earlier torpedoes are checked again after each launch; four
        // frames are far less than the one second of TimeToActivate, so they should still hold
        // their course.
        for (Object* object : Lifetimes::Living())
            if (const auto* torpedo = As<Projectile_Torpedo>(object); torpedo && torpedo->IsLive())
                EXPECT_NEAR(Dot(torpedo->Self().Forward(), DirectionToFlat(Player().Self(), enemy.Self())), 0, 0.05f);
    }
}

TEST_F(FiredItems, TheLongGunsBallBurstsOnlyOnWhatLiesRightBesideIt) {
    TargetDummy& target = Still(0, 3);
    TargetDummy& beside = Still(0.5f, 3);
    TargetDummy& apart = Still(1.6f, 3);
    auto& gun = Begin<Item_LongRangeBullet>("{type: Item_LongRangeBullet, DamageRange: [10, 10]}");
    gun.PlayerShip = &Player();
    ASSERT_TRUE(gun.GetTargets());
    gun.Fire();
    ASSERT_TRUE(RunUntil([&] { return !target.Hits.empty(); }, 3));
    RunFrames(2);
    EXPECT_FALSE(beside.Hits.empty());
    EXPECT_THAT(apart.Hits, IsEmpty());
}

// What an item adds to its shot's strike, a splash, a burst or a charge's countdown, comes with a shot that was in
// the air as the item left its slot.
TEST_F(FiredItems, AShotInFlightLandsWholeAfterItsItemIsPutAway) {
    for (const char* id : {"grenade", "long_gun", "limpet_charge", "long_rifle"}) {
        TargetDummy& struck = Still(0, 2.5f);
        TargetDummy& beside = Still(0.6f, 2.5f);
        beside.Self().Add<BoxCollider>();
        auto& item = Equip(id);
        item.CooldownTimer = 0;
        // The timer was set to 0, so a value above 1 means the item has fired and started its
        // cooldown. Only then is the shot independent enough to unequip the item.
        ASSERT_TRUE(RunUntil([&] { return !item.IsFiring && item.CooldownTimer > 1; }, 3)) << id;
        Unequip();
        // The hull beside is the one to watch, since the aimed shot strikes the other and only the
        // added effect reaches this one. Six seconds also covers a charge's countdown.
        EXPECT_TRUE(RunUntil([&] { return !beside.Hits.empty(); }, 6)) << id;
        Destroy(struck.Self());
        Destroy(beside.Self());
        RunFrames(2);
    }
}

// A fire ship launched just before its card is taken off still bursts where it strikes, over what it struck too.
TEST_F(FiredItems, AFireShipUnderWayBurstsAfterItsCardIsPutAway) {
    TargetDummy& wall = Still(0, 2);
    // Wide enough that the boat meets it even if it strays from a straight course.
    wall.Self().Add<BoxCollider>().Size = Vec3(12, 1, 0.5f);
    auto& ships = Equip<Item_Kamikaze>("fire_ships");
    ships.NumToSpawn = 1;
    ships.Fire();
    RunFrames(1);
    Unequip(E_SLOT_TYPE::ACTIVE);
    ASSERT_TRUE(RunUntil([&] { return !wall.Hits.empty(); }, 4));
    RunFrames(2);
    EXPECT_EQ(wall.Hits.size(), 2u) << "the boat's own blow and its burst";
}

class Harpoons : public FiredItems {
protected:
    Item_Harpoon& Gun() {
        auto& gun = Begin<Item_Harpoon>("{type: Item_Harpoon, WeaponToFire: SURESHOT_HARPOON, TimeBeforeReleae: 3}");
        gun.PlayerShip = &Player();
        return gun;
    }

    // Unlike Still, this hull has a loose body that a winch can pull, held only on the axes frozen
    // by Afloat.
    static TargetDummy& Boat(float x, float z) {
        TargetDummy& boat = Enemy(x, z);
        LooseBody(boat).Frozen = FrozenAxes::Afloat();
        return boat;
    }

    // Fires one harpoon and waits for a new hit, counted from before so that a boat can be struck
    // twice. The ASSERT macros need a void function, and a failure here leaves only this helper,
    // not the test that called it.
    static void Strike(Item_Harpoon& gun, TargetDummy& boat) {
        Ref<Projectile_Harpoon> harpoon;
        gun.FireTo(Player().GetFirePosition(), *boat.RigidbodyComponent(), harpoon);
        ASSERT_TRUE(harpoon);
        const std::size_t before = boat.Hits.size();
        ASSERT_TRUE(RunUntil([&] { return boat.Hits.size() > before; }, 3));
        RunFrames(1);
    }

    static int Winches() { return static_cast<int>(Live<WinchController_Advanced>()); }
};

TEST_F(Harpoons, TwoBodiesStruckAreWinchedTogetherUntilTheHoldIsOver) {
    TargetDummy& first = Boat(-1.5f, 2.5f);
    TargetDummy& second = Boat(1.5f, 2.5f);
    auto& gun = Gun();
    Strike(gun, first);
    Strike(gun, second);
    EXPECT_EQ(Winches(), 1);
    // Once paired, both bodies leave the list, so the next strike starts a new pair.
    EXPECT_THAT(gun.Targets, IsEmpty());
    RunSeconds(3.1f);
    EXPECT_EQ(Winches(), 0);
}

// A boat sunk after its harpoon struck does not block every later winch.
TEST_F(Harpoons, ASunkBodyIsDroppedAndABodyStruckTwiceIsListedOnce) {
    TargetDummy& sunk = Boat(-1.5f, 2.5f);
    TargetDummy& twice = Boat(0, 3);
    TargetDummy& other = Boat(1.5f, 2.5f);
    auto& gun = Gun();
    Strike(gun, sunk);
    Destroy(sunk.Self());
    RunFrames(1);
    Strike(gun, twice);
    Strike(gun, twice);
    // The list holds one entry: the sunk boat is gone and the second strike added nothing. With no
    // partner there is no winch, and the boat isn't tied to itself. The strike on another boat
    // then completes the pair.
    EXPECT_EQ(gun.Targets.size(), 1u);
    EXPECT_EQ(Winches(), 0);
    Strike(gun, other);
    EXPECT_EQ(Winches(), 1);
}

} // namespace
} // namespace skerrow
