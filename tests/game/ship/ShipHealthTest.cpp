/*
 * Checks how damage and healing move a ship's health, and what hangs on it: shield, armour, damage
 * stages, the kill and the share taken over by the next ship. Most tests set the health directly
 * and count on a full value of 500. Reaching zero and dying are two separate steps, with a warning
 * between them in which the ship can still be revived.
 */
#include "game/ai/BrinkoAIEntity.h"
#include "game/items/kinds/ShieldItem.h"
#include "game/ship/DamageCondition.h"
#include "tests/game/ship/ShipTest.h"

namespace skerrow {
namespace {

using ShipHealth = ShipTest;

TEST_F(ShipHealth, AHitPassesTheShieldThenTheCapThenTheArmour) {
    const auto* asset = FindIf(ShipItem::AllItems(), [](const auto& item) { return As<ShieldItem>(item); });
    ASSERT_TRUE(asset);
    auto& shield = dynamic_cast<ShieldItem&>(Equip((*asset)->ID));
    // Large enough that a hit of 5000 does not empty the ship and the damage taken can be read off
    // in full.
    Player().InitialHealth = 10'000;
    int reported = -1;
    Player().OnHit().Add(Owner(), [&](int damage) { reported = damage; });

    // First row: 100 less the shield's 30 is 70, a quarter less is 52.5, taken as 53. Halves go
    // up, as 1.5 giving 2 also shows. The cap of 999 applies only where a shield stood in the way:
    // 5000 against 30 takes 999, against no shield all 5000. In god mode even the shield is left
    // untouched.
    const struct {
        int Shield;
        float Armor;
        bool GodMode;
        int Hit, Taken, ShieldLeft;
    } cases[] = {
        {30, 0.25f, false, 100, 53, 0}, {30, 0, false, 29, 0, 1},     {30, 0, false, 30, 0, 0},
        {30, 0, false, 31, 1, 0},       {30, 0, false, 5000, 999, 0}, {0, 0, false, 5000, 5000, 0},
        {0, 0.5f, false, 3, 2, 0},      {0, 1, false, 100, 0, 0},     {30, 0, true, 100, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Player().SetHealthPercent(1);
        Player().TakeArmor(0);
        Player().GiveArmor(c.Armor);
        Player().GodMode = c.GodMode;
        shield.ShieldHealth = c.Shield;
        Player().Hit(c.Hit);
        EXPECT_EQ(10'000 - Player().Health(), c.Taken);
        EXPECT_EQ(reported, c.Taken);
        EXPECT_EQ(shield.ShieldHealth, c.ShieldLeft);
    }
}

TEST_F(ShipHealth, AtZeroItWaitsToBeRevivedOrKilledAndDiesOnlyOnce) {
    int warnings = 0, deaths = 0;
    GameManager::OnPrePlayerKilled.Set(Owner(), [&] { ++warnings; });
    Player().OnKill().Add(Owner(), [&] { ++deaths; });

    Player().Hit(500);
    // A further hit at zero must not send the warning a second time.
    Player().Hit(1);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(Player().IsDead());
    // Adding INT_MAX must stop at the full 500 and not overflow.
    Player().GiveHealth(INT_MAX);
    EXPECT_EQ(Player().Health(), 500);

    Player().Kill();
    Player().Kill();
    Player().GiveHealth(100);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Player().Health(), 0);
    EXPECT_TRUE(RunUntil(GameManager::HasGameEnded));
}

TEST_F(ShipHealth, HealsInStepsOneSecondApart) {
    const auto healthAfterEachSecond = [](Routine heal) {
        Game().StartRoutine(std::move(heal));
        // Readings are taken half a second off the steps, so a small shift in timing cannot change
        // which step is seen.
        RunSeconds(0.5f);
        std::vector<int> seen;
        for (int second = 0; second < 7; ++second) {
            RunSeconds(1);
            seen.push_back(Player().Health());
        }
        return seen;
    };
    Player().SetHealth(350);
    // Six steps of 100 / 6 cut down to 16 make 96, so the heal ends at 446. The lerped one cuts
    // the running total instead (16, 33, 50, 66, 83, 100) and reaches 450.
    EXPECT_THAT(healthAfterEachSecond(Player().GiveHealthOverTime(100)),
                testing::ElementsAre(366, 382, 398, 414, 430, 446, 446));
    Player().SetHealth(350);
    EXPECT_THAT(healthAfterEachSecond(Player().GiveHealthOverTime_Lerped(100)),
                testing::ElementsAre(366, 383, 400, 416, 433, 450, 450));
}

TEST_F(ShipHealth, AHealUnderWayDoesNotRaiseAShipAtZero) {
    GameManager::OnPrePlayerKilled.Clear();
    Player().SetHealth(100);
    Game().StartRoutine(Player().GiveHealthOverTime(120));
    Game().StartRoutine(Player().GiveHealthOverTime_Lerped(120));
    RunSeconds(1.5f);
    Player().Hit(500);
    // Longer than both heals would still need, so each remaining step has met the ship at zero.
    RunSeconds(7);
    EXPECT_EQ(Player().Health(), 0);
}

TEST_F(ShipHealth, DamageStagesComeAndGoWithTheirThresholds) {
    // The limits are strict: 375 shows no stage and 374 the first. The closing 400 checks that
    // stages already shown are taken away again.
    for (const auto [health, shown] : {std::pair{375, 0}, {374, 1}, {250, 1}, {249, 2}, {1, 3}, {400, 0}}) {
        Player().SetHealth(health);
        Player().UpdateDamageCondition();
        EXPECT_EQ(std::ranges::count_if(Player().DamageConditionComp->DamageInfo,
                                        [](const auto& stage) { return stage.DamageParticle.Get() != nullptr; }),
                  shown)
            << health;
    }
}

TEST_F(ShipHealth, AUnitsShieldRefillsTenSecondsAfterItsLastHit) {
    auto& unit = Spawn(R"(
        layer: Enemy
        position: [500, 0, 0]
        components: {Body: {}, BrinkoEnemy: {InitialShield: 50}, DamageCondition: {}}
        children:
          Model: {components: {MeshRenderer: {Model: ships/orc_small}}}
          Colliders: {components: {CapsuleCollider: {}}})")
                     .Require<BrinkoAIEntity>();
    // Model is given no children above, so this shell is one the unit has added itself.
    const SceneObject& shell = unit.Self().Child(0).Child(0);
    RunFrames();
    // Breaks the shield of 50. At 12 seconds it has refilled for 2 and stands near 25, which is
    // 12.5 a second; after 14.2 seconds it must be full and go no higher.
    unit.Hit(60);
    RunSeconds(9.9f);
    EXPECT_FALSE(shell.IsActive());
    RunSeconds(2.1f);
    EXPECT_TRUE(shell.IsActive());
    EXPECT_NEAR(unit.Shield(), 25, 2);
    RunSeconds(2.2f);
    EXPECT_EQ(unit.Shield(), 50);
}

TEST_F(ShipHealth, ANewShipTakesOverTheShareOfHealthAndTheOldOneGoes) {
    // Both references must outlast the change of ship, as they show when the old ship and its item
    // are destroyed.
    const Ref<Ship> old = Player();
    const Ref<ShipItem> cannon = Equip("Cannon");
    old->Hit(250);
    ChangeTo("Tarpot");
    EXPECT_EQ(Player().Health(), Player().InitialHealth / 2);
    EXPECT_FALSE(cannon);
    RunSeconds(10.5f);
    EXPECT_FALSE(old);
}

} // namespace
} // namespace skerrow
