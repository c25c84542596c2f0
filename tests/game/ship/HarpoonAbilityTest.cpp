/*
 * Places enemy ships at chosen distances and bearings, waits for the ability to gather them, then
 * reads which ones carry its two marks. The launchers work as a pair: with fewer than two fit
 * ships the ability has to wait and a press is refused. The later tests follow the marks through
 * firing, the pull, the release and the loss of the player's ship.
 */
#include "engine/particles/ParticleEmitter.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/items/kinds/Item_Harpoon.h"
#include "game/ship/abilities/ActiveShipAbility_Harpoon.h"
#include "tests/game/ship/ShipTest.h"

namespace skerrow {
namespace {

/// The Raider's two harpoon launchers, with enemy ships placed ahead of a ship that holds still.
class HarpoonAbility : public ShipTest {
protected:
    HarpoonAbility() {
        ChangeTo("Raider");
        DropAnchor();
        // Cuts the starting cooldown short, so that two frames later the ability is loaded.
        Ability().AbilityTimer = 0.01f;
        RunFrames(2);
    }

    static ActiveShipAbility_Harpoon& Ability() {
        return static_cast<ActiveShipAbility_Harpoon&>(*Player().ActiveAbilityComp);
    }

    /// A ship at that distance ahead, turned off the bow by the angle whose cosine is given.
    static BrinkoEnemy& ShipAhead(float distance, float bearingCosine = 1,
                                  std::string_view unit = "Units/Human/Ship_Small") {
        // The offset has length 1 before scaling, so distance stays true at any bearing. A cosine
        // of 0.6 gives a sine of 0.8: at distance 1.8 the ship stands 1.08 ahead and 1.44 to the
        // side.
        const float sine = std::sqrt(1 - bearingCosine * bearingCosine);
        BrinkoEnemy& enemy =
            SpawnAt<BrinkoEnemy>(unit, Player().Self().ToWorld(Vec3(sine, 0, bearingCosine) * distance));
        enemy.Activate();
        return enemy;
    }

    static void Gather() { RunSeconds(1.05f); }
    static bool Marks(const HarpoonTargetData& mark, const BrinkoEnemy& enemy) {
        return mark.Target && mark.Target->InstanceId() == enemy.RigidbodyComponent()->InstanceId();
    }
};

TEST_F(HarpoonAbility, MarksTheTwoNearestShipsAheadLeftLauncherAtTheNearest) {
    // The farthest ship is spawned first, so picking by order of spawning instead of by distance
    // would fail.
    BrinkoEnemy& far = ShipAhead(3);
    BrinkoEnemy& nearest = ShipAhead(1.2f);
    BrinkoEnemy& middle = ShipAhead(2.1f, 0.95f);
    Gather();
    EXPECT_TRUE(Marks(Ability().FirstTarget, nearest));
    EXPECT_TRUE(Marks(Ability().SecondTarget, middle));
    EXPECT_TRUE(Ability().FirstTarget.LockedOnParticle && Ability().SecondTarget.LockedOnParticle);
    EXPECT_FALSE(Ability().WaitForAbilityCheck());
    (void)far;
}

TEST_F(HarpoonAbility, OneShipAheadIsNotEnough) {
    ShipAhead(1.5f);
    Gather();
    EXPECT_FALSE(Ability().FirstTarget.Target);
    EXPECT_TRUE(Ability().WaitForAbilityCheck());
    Player().FireActiveAbility();
    EXPECT_FALSE(Ability().HasFiredActiveAbility);
}

TEST_F(HarpoonAbility, ABearingOfPointSixIsGatheredThenDroppedWhilePointSevenFiveStays) {
    BrinkoEnemy& wide = ShipAhead(1.8f, 0.6f);
    BrinkoEnemy& close = ShipAhead(1.9f, 0.75f);
    // This third ship is fit but farther off. It does not move up into the emptied first mark
    // within the two frames.
    ShipAhead(2.6f);
    Gather();
    RunFrames(2);
    // The nearest two were marked; the wide one lost its mark on the next frame, and the ability must wait.
    EXPECT_FALSE(Ability().FirstTarget.Target);
    EXPECT_TRUE(Marks(Ability().SecondTarget, close));
    EXPECT_FALSE(Contains(Ability().Targets, wide.RigidbodyComponent()));
    EXPECT_TRUE(Ability().WaitForAbilityCheck());
}

TEST_F(HarpoonAbility, NeverMarksWhatIsNoLivingFreeEnemyShip) {
    // The three unfit ships are nearer than the fit one, so a missing check would put them among
    // the targets. With one target left there is no pair, and no mark is set.
    ShipAhead(1.4f).Kill();
    ShipAhead(1.6f, 1, "Units/Native/Tower_Small");
    ShipAhead(1.8f).RigidbodyComponent()->IsKinematic = true;
    BrinkoEnemy& only = ShipAhead(2.4f);
    Gather();
    EXPECT_FALSE(Ability().FirstTarget.Target);
    EXPECT_EQ(Ability().Targets.size(), 1u);
    EXPECT_EQ(Ability().Targets.front()->InstanceId(), only.RigidbodyComponent()->InstanceId());
}

TEST_F(HarpoonAbility, FiresBothHarpoonsPullsTheShipsTogetherAndLetsGo) {
    BrinkoEnemy& first = ShipAhead(1.3f, 0.9f);
    BrinkoEnemy& second = ShipAhead(1.9f, 0.92f);
    // Moves the second ship across the bow: the first is at about x 0.57, this one at x -0.8. They
    // start some 1.47 apart and must come within about 1.03.
    second.Self().SetPosition(Player().Self().ToWorld({-0.8f, 0, 1.7f}));
    Gather();
    const float apart = Distance(first.Self().Position(), second.Self().Position());
    Player().FireActiveAbility();
    ASSERT_TRUE(Ability().HasFiredActiveAbility);
    EXPECT_FALSE(Ability().LeftHarpoonTransform->IsActive());
    EXPECT_FALSE(Ability().FirstTarget.LockedOnParticle);
    RunSeconds(2);
    EXPECT_LT(Distance(first.Self().Position(), second.Self().Position()), apart * 0.7f);
    EXPECT_LT(first.Health(), first.GetMaxHealth());
    // Once released, the ship must have the mass of its asset again, so nothing changed for the
    // pull may stay behind.
    RunSeconds(Ability().HarpoonWeapon->TimeBeforeReleae + 1);
    EXPECT_EQ(first.RigidbodyComponent()->Mass,
              Resources::Require<BrinkoEnemy>("Units/Human/Ship_Small").RigidbodyComponent()->Mass);
}

TEST_F(HarpoonAbility, ARetiredOrSunkShipTakesItsMarksBack) {
    ShipAhead(1.3f);
    ShipAhead(2);
    Gather();
    ASSERT_TRUE(Ability().FirstTarget.LockedOnParticle);
    // Keeps its own reference, because the ability drops its one on the kill and the ring must
    // still be inspected.
    const Ref<ParticleEmitter> ring = Ability().FirstTarget.LockedOnParticle;
    Player().Kill();
    EXPECT_FALSE(Ability().FirstTarget.LockedOnParticle);
    EXPECT_FALSE(ring->Self().IsActive());
    // Two seconds are longer than one gathering takes, so a sunk ship that went on gathering would
    // be caught.
    RunSeconds(2);
    EXPECT_FALSE(Ability().FirstTarget.Target);
}

} // namespace
} // namespace skerrow
