/*
 * Puts splashes, pellets, puddles, burning oil, a spreading effect and a sinking wreck through
 * short simulated scenes. A test places dummy hulls by layer, starts the effect and advances time
 * with RunSeconds, RunFrames or RunUntil. The outcome is then read from the dummies' records, from
 * their status effects or from the weapons still active.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/SplashDamage.h"
#include "game/weapons/StatusEffectContact.h"
#include "tests/support/WeaponsTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AreaWeapons = WeaponsTest;
using enum E_STATUS_EFFECT;

TEST_F(AreaWeapons, ASplashHitsEachLivingHullOfOneSideOnce) {
    TargetDummy& twoHulled = Hull();
    // A second collider on one unit: the splash may meet both, yet a single 7 must be recorded.
    twoHulled.Self().Add<BoxCollider>();
    TargetDummy& dead = Hull(Butts + Axis::Forward);
    dead.HealthLeft = 0;
    TargetDummy& ally = Hull(Butts, LAYER_FRIENDLY);
    TargetDummy& triggerOnly = Hull(Butts + Axis::Right * 4.f);

    // The centre lies one unit left of the hull at Butts, so the expected push of (2, 0, 0) points
    // from the centre towards the hull.
    DoSplashDamage::DoDamage(Butts - Axis::Right, 2, 7, ENEMY_LAYER_MASK, true);
    EXPECT_THAT(twoHulled.Hits, ElementsAre(7));
    EXPECT_THAT(twoHulled.Pushes, ElementsAre(Vec3(2, 0, 0)));
    for (const TargetDummy* spared : {&dead, &ally, &triggerOnly})
        EXPECT_THAT(spared->Hits, IsEmpty());
    RunSeconds(5.1f);
    EXPECT_THAT(Active<DoSplashDamage>(), IsEmpty());
}

TEST_F(AreaWeapons, EveryPelletDealsItsOwnHitAndMissesSplash) {
    TargetDummy& enemy = Hull(FiringPoint + Axis::Forward);
    int splashes = 0;
    for (const Vec3 aim : {enemy.GetDamageTargetPosition(), Vec3(1.5f, 0, 0)}) {
        Projectile_Particle& gun = *Pool().GetWeapon<Projectile_Particle>(E_POOL_WEAPON::SHOTGUN);
        // The pool may hand back the gun of the first pass. A handler left on it would count
        // splashes twice.
        EXPECT_TRUE(gun.OnParticleEnteredTrigger.IsEmpty());
        gun.Self().SetPosition(FiringPoint);
        gun.Self().LookAt(aim);
        gun.SetCollisionLayer(ENEMY_LAYER_MASK);
        gun.SetBurstInfo(4, 1, 0);
        // Equal ends pin the rolled damage at 3.
        gun.DamageRange = {3, 3};
        gun.OnParticleEnteredTrigger.Add(Owner(), [&] { ++splashes; });
        gun.StartFire(&enemy);
        EXPECT_TRUE(RunUntil([&] { return !gun.IsLive(); }, 3));
    }
    // The first shot puts four pellets of 3 into the hull. The second is aimed at (1.5, 0, 0) and
    // accounts for the four splashes.
    EXPECT_THAT(enemy.Hits, ElementsAre(3, 3, 3, 3));
    EXPECT_EQ(splashes, 4);
}

TEST_F(AreaWeapons, APuddleAffectsTheOtherSideAndFadesAway) {
    // The default hull is on the enemy side, which is the puddle's own side here; the friendly
    // hull is the one to be affected.
    TargetDummy& ally = Hull();
    TargetDummy& victim = Hull(Butts, LAYER_FRIENDLY);
    GiveStatusEffectOnTouch& puddle = *Pool().GetWeapon<GiveStatusEffectOnTouch>(E_POOL_WEAPON::ACID_SPILL);
    puddle.EffectsToGive = {{DOT, 3, 1}};
    puddle.Self().SetPosition(Butts);
    puddle.Self().SetActive(true);
    RunFrames(3);
    EXPECT_TRUE(StatusEffect::TargetHasStatusEffect(&victim, DOT));
    EXPECT_FALSE(StatusEffect::TargetHasStatusEffect(&ally, DOT));
    EXPECT_TRUE(RunUntil([&] { return !puddle.IsLive(); }, 5));
}

TEST_F(AreaWeapons, OilCatchesFireOnce) {
    StatusEffectOnTouch& oil = *Pool().GetWeapon<StatusEffectOnTouch>(E_POOL_WEAPON::MARAUDER_OIL);
    oil.Self().SetPosition(Butts);
    oil.Self().SetActive(true);
    oil.Setup(FRIENDLY_LAYER_MASK, true, 1);
    Spawn("components: {CombineStatusEffect: {Weapon: OIL_SLICK_FIRE}, SphereCollider: {IsTrigger: true}}")
        .SetPosition(Butts);
    TargetDummy& victim = Hull(Butts, LAYER_FRIENDLY);
    RunSeconds(1.5f);
    // Exactly two may be active, so an igniter that lies in the oil for 1.5 seconds must not light
    // a new fire on later frames.
    EXPECT_EQ(Active<StatusEffectOnTouch>().size(), 2u);
    EXPECT_TRUE(StatusEffect::TargetHasStatusEffect(&victim, DOT));
    EXPECT_TRUE(RunUntil([] { return Active<StatusEffectOnTouch>().empty(); }, 15));
}

TEST_F(AreaWeapons, ASpreadPassesTheOtherEffectsToAlliesButNotItself) {
    TargetDummy& carrier = Hull();
    TargetDummy& neighbour = Hull(Butts + Axis::Right);
    TargetDummy& foe = Hull(Butts - Axis::Right, LAYER_FRIENDLY);
    StatusEffectData spread(SPREAD, 2, 0);
    // Neighbour and foe both stand one unit away, within the 1.2 radius, so side alone tells them
    // apart.
    spread.Radius = 1.2f;
    StatusEffect::TryApplyStatusEffects(&carrier, {spread, {DOT, 3, 1}});
    RunFrames(3);
    EXPECT_TRUE(StatusEffect::TargetHasStatusEffect(&neighbour, DOT));
    EXPECT_FALSE(StatusEffect::TargetHasStatusEffect(&neighbour, SPREAD));
    EXPECT_FALSE(StatusEffect::TargetHasStatusEffect(&foe, DOT));
}

TEST_F(AreaWeapons, ADeathStateSinksAndThenDestroysItsUnit) {
    const Ref<SceneObject> wreck = Spawn(R"(
components:
  TargetDummy: {}
  ClipMachine:
    Graph:
      Clips: {Death: {Length: 1}}
      States: {Death: {Behaviours: [{type: SinkAfterDeath, FinalSinkHeght: 2, Delay: 1, SinkTime: 2}]}}
)");
    wreck->SetPosition({5, 0, 5});
    RunSeconds(2);
    // One second of delay, then one of the two sinking seconds: half of the 2 units, hence a
    // height of -1.
    EXPECT_NEAR(wreck->Position().y, -1, 0.1f);
    RunSeconds(1.2f);
    // By 3.2 seconds the delay and the sinking, 3 seconds together, are over. The Ref turns false
    // once the object is destroyed, which a plain reference could not show.
    EXPECT_FALSE(wreck);
}

} // namespace
} // namespace skerrow
