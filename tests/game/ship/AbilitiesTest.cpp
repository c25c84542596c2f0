/*
 * Tests the ships' active abilities in play: cooldown, dashes, damage to enemies around, and the
 * stats shown for them. Each test uses an ability, runs game time and then reads the speed, health
 * or hits that result. One test goes through all ships and picks by their stat rows, so a new ship
 * with a Damage or Dot row is covered without being named here.
 */
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/ship/abilities/ActiveShipAbility_Fireworks.h"
#include "tests/game/ship/ShipTest.h"

#include <array>

namespace skerrow {
namespace {

class Abilities : public ShipTest {
protected:
    static ActiveShipAbility& Ability() { return *Player().ActiveAbilityComp; }
    static float SpeedNow() { return Length(Player().RigidbodyComponent()->Velocity); }
};

TEST_F(Abilities, BeginCoolingDownAndCountOnlyWhileUnpaused) {
    ChangeTo("Bullhead");
    const float left = Ability().AbilityTimer;
    EXPECT_NEAR(left, Ability().BaseCooldownTime, 0.2f);
    // A press during the cooldown must do nothing; a dash would push the speed over 2.
    Hold(Key::Space, 0.1f);
    EXPECT_LT(SpeedNow(), 2);

    GameManager::TogglePause(true);
    RunSeconds(20);
    GameManager::TogglePause(false);
    // With the 0.1 seconds of the press, the count is 0.2 short of the end here, and 0.2 past it
    // after the next run. The 20 paused seconds must not count.
    RunSeconds(left - 0.3f);
    EXPECT_TRUE(Ability().HasFiredActiveAbility);
    RunSeconds(0.4f);
    EXPECT_FALSE(Ability().HasFiredActiveAbility);
}

TEST_F(Abilities, ADashEasesBackToTheSpeedThatTheShipHasByThen) {
    const float base = Player().Speed();
    UseAbility();
    EXPECT_GT(SpeedNow(), 2 * base);
    Player().GiveSpeed(0.5f);
    RunSeconds(2);
    // The dash must end at the current speed, with the 0.5 gained on the way. Going back to a
    // value saved at its start would lose that.
    EXPECT_FLOAT_EQ(Player().Speed(), base + 0.5f);
}

TEST_F(Abilities, APushCutsADashShort) {
    const float speed = Player().Speed(), mass = Player().RigidbodyComponent()->Mass;
    UseAbility();
    Player().AddForce({1, 0, 0}, Player().Self().Position());
    RunFrames(2);
    // Two frames are far less than a dash lasts, so speed and mass are back because of the push.
    EXPECT_EQ(Player().Speed(), speed);
    EXPECT_EQ(Player().RigidbodyComponent()->Mass, mass);
}

TEST_F(Abilities, EveryAbilityThatListsDamageOrEffectsHarmsTheEnemiesAround) {
    for (const Ref<Ship>& kind : Ship::AllShips()) {
        const std::vector<AbilityStatInfo> stats = kind->GetAbilityStats();
        if (std::ranges::none_of(stats,
                                 [](const auto& row) { return row.StatName == "Damage" || row.StatName == "Dot"; }))
            continue;
        // The radar's card shows a damage it never deals, and the harpoons need two ships ahead: both have tests of
        // their own.
        if (kind->ID == "Capture" || kind->ID == "Raider")
            continue;
        SCOPED_TRACE(kind->ID);
        ChangeTo(kind->ID);
        UseAbility();
        std::vector<Ref<TargetDummy>> enemies;
        // One on each side, one ahead and one behind, since abilities strike in different
        // directions; a hit on any of them is enough.
        for (Vec3 offset : {Vec3(0, 0, 2.5f), Vec3(2.5f, 0, 1), Vec3(-2.5f, 0, 1), Vec3(0, 0, -1.2f)})
            enemies.emplace_back(SpawnEnemy(offset));
        RunSeconds(6);

        EXPECT_TRUE(
            std::ranges::any_of(enemies, [](const auto& enemy) { return enemy->Health() < TargetDummy::FullHealth; }));
        EXPECT_EQ(Player().Health(), Player().InitialHealth);
        // Removed so that they cannot take the hits meant for the next ship's targets.
        for (const auto& enemy : enemies)
            Destroy(&enemy->Self());
    }
}

// A rocket that bursts on the water beside ships hurts each of them once, by less the further it lands from them.
TEST_F(Abilities, TheFireworksBurstOverTheEnemiesBesideWhereTheyLand) {
    ChangeTo("Firecracker");
    Item_BasicProjectile& rocket = *As<ActiveShipAbility_Fireworks>(&Ability())->TopWeapon;
    // The rocket lands at {0, 0, 3}, about 0.7 and 0.76 from these two, while the third ship is 2
    // away and out of reach.
    const std::array beside{&SpawnEnemy({0.7f, 0, 3}), &SpawnEnemy({-0.7f, 0, 3.3f})};
    TargetDummy& beyond = SpawnEnemy({0, 0, 5});
    rocket.FireToPosition(Player().Self().Position(), Player().Self().ToWorld({0, 0, 3}), true);
    RunSeconds(3);

    for (const TargetDummy* ship : beside) {
        // Stops the test when there is no hit, as the lines below read the first one.
        ASSERT_EQ(ship->Hits.size(), 1u);
        // Distance may take off up to half, so the least damage is half of RangeStart. Neither
        // ship is at the very centre, so RangeEnd is not reached.
        EXPECT_GE(ship->Hits[0], rocket.DamageRange.RangeStart / 2);
        EXPECT_LT(ship->Hits[0], rocket.DamageRange.RangeEnd);
    }
    EXPECT_THAT(beyond.Hits, testing::IsEmpty());
    EXPECT_EQ(Player().Health(), Player().InitialHealth);
}

TEST_F(Abilities, TheIceLineShowsItsDamageInTheShipyardAndDoesNotBlockItsOwnShip) {
    const std::vector<AbilityStatInfo> stats = Ship::GetPlayerShip("Frostwake")->GetAbilityStats();
    EXPECT_EQ(stats.at(1).StatNumber, 100);
    EXPECT_EQ(stats.at(2).StatName, "Stop");

    ChangeTo("Frostwake");
    UseAbility();
    const Vec3 start = Player().Self().Position();
    RunSeconds(1);
    // At full speed a ship covers Speed() in one second; one held up by its own ice would fall
    // short of nine tenths of it.
    EXPECT_GT(Distance(Player().Self().Position(), start), 0.9f * Player().Speed());
}

} // namespace
} // namespace skerrow
