#include "tests/game/ship/ShipTest.h"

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
    Hold(Key::Space, 0.1f);
    EXPECT_LT(SpeedNow(), 2);

    GameManager::TogglePause(true);
    RunSeconds(20);
    GameManager::TogglePause(false);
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
    EXPECT_FLOAT_EQ(Player().Speed(), base + 0.5f);
}

TEST_F(Abilities, APushCutsADashShort) {
    const float speed = Player().Speed(), mass = Player().RigidbodyComponent()->Mass;
    UseAbility();
    Player().AddForce({1, 0, 0}, Player().Self().Position());
    RunFrames(2);
    EXPECT_EQ(Player().Speed(), speed);
    EXPECT_EQ(Player().RigidbodyComponent()->Mass, mass);
}

TEST_F(Abilities, EveryAbilityThatListsDamageOrEffectsHarmsTheEnemiesAround) {
    for (const Ref<Ship>& kind : Ship::AllShips()) {
        const std::vector<AbilityStatInfo> stats = kind->GetAbilityStats();
        if (std::ranges::none_of(stats,
                                 [](const auto& row) { return row.StatName == "Damage" || row.StatName == "Dot"; }))
            continue;
        // Its shells deal no splash yet, so whether one lands on a target is down to the draw.
        if (kind->ID == "Firecracker")
            continue;
        // The radar's card shows a damage it never deals, and the harpoons need two ships ahead: both have tests of
        // their own.
        if (kind->ID == "Capture" || kind->ID == "Raider")
            continue;
        SCOPED_TRACE(kind->ID);
        ChangeTo(kind->ID);
        UseAbility();
        std::vector<Ref<TargetDummy>> enemies;
        for (Vec3 offset : {Vec3(0, 0, 2.5f), Vec3(2.5f, 0, 1), Vec3(-2.5f, 0, 1), Vec3(0, 0, -1.2f)})
            enemies.emplace_back(SpawnEnemy(offset));
        RunSeconds(6);

        EXPECT_TRUE(
            std::ranges::any_of(enemies, [](const auto& enemy) { return enemy->Health() < TargetDummy::FullHealth; }));
        EXPECT_EQ(Player().Health(), Player().InitialHealth);
        for (const auto& enemy : enemies)
            Destroy(&enemy->Self());
    }
}

TEST_F(Abilities, TheIceLineShowsItsDamageInTheShipyardAndDoesNotBlockItsOwnShip) {
    const std::vector<AbilityStatInfo> stats = Ship::GetPlayerShip("Frostwake")->GetAbilityStats();
    EXPECT_EQ(stats.at(1).StatNumber, 100);
    EXPECT_EQ(stats.at(2).StatName, "Stop");

    ChangeTo("Frostwake");
    UseAbility();
    const Vec3 start = Player().Self().Position();
    RunSeconds(1);
    EXPECT_GT(Distance(Player().Self().Position(), start), 0.9f * Player().Speed());
}

} // namespace
} // namespace skerrow
