/*
 * Applies status effects to a motorless enemy hull and to the player's ship, runs game time and
 * checks hits, speed and what is left afterwards. Effects are handed over as data, and
 * StatusEffect keeps track of them per target, so most checks ask it whether the target still has
 * one. The last test covers card text alone and needs no scene.
 */
#include "game/ship/StatusEffect.h"

#include "engine/particles/ParticleEmitter.h"
#include "tests/game/ship/ShipTest.h"

namespace skerrow {
namespace {

using enum E_STATUS_EFFECT;

class StatusEffects : public ShipTest {
protected:
    TargetDummy& Enemy = SpawnEnemy({30, 0, 0});

    static StatusEffectData Slow(int seconds) {
        StatusEffectData slow(SLOW, seconds, 0);
        slow.SlowPenalty = 0.5f;
        return slow;
    }
};

TEST_F(StatusEffects, DamageOverTimeTicksAfterEachIntervalThatEndsWithinItsDuration) {
    const struct {
        int Duration;
        float Interval;
        size_t Ticks;
        // A tick on the final moment does not land, but the card counts it. Five seconds at 1 hit
        // after 1, 2, 3 and 4 seconds, while the card shows 10 * 5 / 1 = 50; at an interval of 2
        // they hit after 2 and 4, and the card shows 25.
        int OnCard;
    } cases[] = {{5, 1, 4, 50}, {5, 2, 2, 25}, {2, 0.5f, 3, 40}, {0, 1, 0, 0}};
    for (const auto& c : cases) {
        StatusEffectData burn(DOT, c.Duration, 10);
        burn.DamageInterval = c.Interval;
        Enemy.Hits.clear();
        StatusEffect::TryApplyStatusEffects(&Enemy, {burn, burn});
        RunSeconds(1);
        // Neither the doubled effect above nor this repeat a second later may add hits or start
        // the duration again; a restart would give the first case 5 hits instead of 4.
        StatusEffect::TryApplyStatusEffects(&Enemy, {burn});
        RunSeconds(7);
        EXPECT_EQ(Enemy.Hits, std::vector(c.Ticks, 10));
        EXPECT_EQ(StatusEffect::GetTotalDamageOverTime({burn}), c.OnCard);
        EXPECT_FALSE(StatusEffect::TargetHasStatusEffect(&Enemy, DOT));
    }
}

TEST_F(StatusEffects, ATickWaitsOutAPauseAndTakesThePlayersDamageBonus) {
    // Equip returns the player's own instance, so the new id does not reach the catalogue's
    // Cannon.
    Equip("Cannon").ID = "stat_modifier_damage";
    Player().DamageModifier = 1.25f;
    StatusEffect::TryApplyStatusEffects(&Enemy, {{DOT, 5, 10}});
    GameManager::TogglePause(true);
    RunSeconds(8);
    EXPECT_TRUE(Enemy.Hits.empty());
    GameManager::TogglePause(false);
    RunFrames();
    // The pause outlasts the five-second effect, yet one tick lands once play resumes, not a
    // backlog. Its damage is 10 * 1.25 = 12.5, rounded up to 13.
    EXPECT_THAT(Enemy.Hits, testing::ElementsAre(13));
}

TEST_F(StatusEffects, MagicArmourKeepsThemOffThePlayerOnly) {
    Equip("Armor_Magic");
    StatusEffect::TryApplyStatusEffects(&Player(), {Slow(2)});
    StatusEffect::TryApplyStatusEffects(&Enemy, {Slow(2)});
    EXPECT_FALSE(StatusEffect::TargetHasStatusEffect(&Player(), SLOW));
    EXPECT_TRUE(StatusEffect::TargetHasStatusEffect(&Enemy, SLOW));
}

TEST_F(StatusEffects, AStopOutlastingASlowGivesBackTheFullSpeedWithItemBonuses) {
    const float base = Player().Speed();
    Player().GiveSpeed(0.5f);
    // The slow runs out after 1 second, while the stop still holds her until 3. Ending in that
    // order must not leave her halved or without the 0.5 bonus.
    StatusEffect::TryApplyStatusEffects(&Player(), {Slow(1), {STOP, 3, 0}});
    EXPECT_EQ(Motor().MaxSpeedModifier, 0.5f);
    const Vec3 stoppedAt = Player().Self().Position();
    RunSeconds(2.9f);
    EXPECT_LT(Distance(Player().Self().Position(), stoppedAt), 0.01f);

    RunSeconds(2);
    EXPECT_NEAR(Length(Player().RigidbodyComponent()->Velocity), base + 0.5f, 0.1f);
    Player().TakeSpeed(0.5f);
    EXPECT_FLOAT_EQ(Player().Speed(), base);
}

TEST_F(StatusEffects, AStopLeavesABodyWithoutAMotorAsItFoundIt) {
    Body& body = *Enemy.RigidbodyComponent();
    // The stop makes the body kinematic and must put back the earlier value, not simply clear it.
    for (bool fixed : {true, false}) {
        body.IsKinematic = fixed;
        StatusEffect::TryApplyStatusEffects(&Enemy, {{STOP, 1, 0}});
        EXPECT_TRUE(body.IsKinematic);
        RunSeconds(1.2f);
        EXPECT_EQ(body.IsKinematic, fixed);
    }
}

TEST_F(StatusEffects, EndWhenTheTargetIsKilledOrWakesFromBeingSwitchedOff) {
    StatusEffectData burn(DOT, 5, 10);
    burn.VFX = E_POOL_VFX::STATUS_BURN;
    const auto expectEndedBy = [&](auto action) {
        StatusEffect::TryApplyStatusEffects(&Enemy, {burn});
        EXPECT_TRUE(Enemy.Self().GetInChildren<ParticleEmitter>());
        action();
        RunFrames();
        EXPECT_FALSE(Enemy.Self().GetInChildren<ParticleEmitter>());
        EXPECT_FALSE(StatusEffect::TargetHasStatusEffect(Enemy.Self(), DOT));
    };
    expectEndedBy([&] {
        Enemy.Self().SetActive(false);
        Enemy.Self().SetActive(true);
    });
    // The kill comes last because the first case needs a living target.
    expectEndedBy([&] { Enemy.Kill(); });
}

// 0.3 has no exact float, so an unrounded percentage could show stray digits after the 30.
TEST(StatusEffectCards, ShowFiguresWithoutRoundingNoise) {
    StatusEffectData push(KNOCKBACK, 0, 0);
    push.PushChance = 0.3f;
    EXPECT_EQ(StatusEffect::GetStatusEffectDescription(push), "30% chance to push an enemy when hit.");
}

} // namespace
} // namespace skerrow
