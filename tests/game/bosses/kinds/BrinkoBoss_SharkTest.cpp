/*
 * Checks that the shark gives up its hold on the ship and its hands' power to hurt once a fight
 * ends. Wake starts the fight close to the ship, and the tests then call the clip controller's
 * methods directly, as the animation would, so they don't wait for a clip to play.
 */
#include "game/bosses/kinds/BrinkoBoss_Shark.h"

#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

/// The shark awake, a length north of the ship, so that its whirlpool reaches her.
class Sharks : public UnitsTest {
protected:
    static BrinkoBoss_Shark& Wake() {
        SceneObject& boss =
            Spawn("{base: Units/Bosses/Shark, components: {BrinkoBoss_Shark: {CanShowHealthbar: false}}}");
        boss.SetPosition({0, 0, 2.5f});
        RunFrames();
        BrinkoBoss_Shark& shark = boss.Require<BrinkoBoss_Shark>();
        shark.ActivateBoss();
        RunFrames();
        return shark;
    }

    static SharkBossAnimController& Clips(const BrinkoBoss_Shark& shark) {
        return *shark.Self().GetInChildren<SharkBossAnimController>();
    }

    // The whirlpool holds the ship by clearing this flag on her motor, so the flag tells whether
    // she is free.
    static bool PlayerSteers() { return Player().Self().Get<BoatMotor>()->ShouldProcessMove; }
};

TEST_F(Sharks, LetTheShipGoWheneverTheyLeaveTheFight) {
    // The lambdas capture nothing, so they convert to plain function pointers and can share a
    // table with their names.
    const std::pair<const char*, void (*)(BrinkoBoss_Shark&)> endings[] = {
        {"a reset", [](BrinkoBoss_Shark& shark) { shark.DeactivateBoss(); }},
        {"leaving the fight", [](BrinkoBoss_Shark& shark) { shark.UnAggro(); }},
        {"death", [](BrinkoBoss_Shark& shark) { Sink(shark); }},
    };
    for (const auto& [ending, end] : endings) {
        BrinkoBoss_Shark& shark = Wake();
        Clips(shark).StartWinch();
        ASSERT_FALSE(PlayerSteers()) << ending << ": the whirlpool holds the ship";
        // Without a winch at work here, the empty list after the ending would prove nothing.
        ASSERT_FALSE(Clips(shark).WinchControllers.empty());
        end(shark);
        // No frame runs in between, so the release has to happen within the ending itself and not
        // in a later update.
        EXPECT_TRUE(PlayerSteers()) << ending;
        EXPECT_TRUE(Clips(shark).WinchControllers.empty()) << ending;

        // A whirlpool clip that plays on after the fight must not catch her again.
        Clips(shark).StartWinch();
        EXPECT_TRUE(PlayerSteers()) << ending;
        Destroy(shark.Self());
        RunFrames();
    }
}

TEST_F(Sharks, RestTheirHandsWhenTheFightEnds) {
    BrinkoBoss_Shark& shark = Wake();
    SharkBossAnimController& clips = Clips(shark);
    // Multiplying by (1, 0, 1) drops the hand's height, which leaves the ship on the water right
    // under it.
    Player().Self().SetPosition(clips.RightHandTransform->Position() * Vec3(1, 0, 1));
    RunFrames();
    shark.UnAggro();
    const int health = Player().Health();
    // The hit check starts after the shark has left the fight, as from a clip still playing, and
    // must find nothing to hurt although the ship lies in reach.
    clips.StartRightHandHitCheck();
    shark.DeactivateBoss();
    RunSeconds(0.5f);
    EXPECT_EQ(Player().Health(), health);
}

} // namespace
} // namespace skerrow
