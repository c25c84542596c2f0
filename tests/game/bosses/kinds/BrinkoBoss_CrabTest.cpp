/*
 * Sets a crab walking between two markers near the ship and checks its queue of attacks, when it
 * can be hurt, and its way home. Wake builds the camp, starts the fight and returns the crab. The
 * tests steer it through the fields they pass: AttackDistance settles whether the ship is near
 * enough to draw a claw, and MoveTime sets the pace of its walk.
 */
#include "game/bosses/kinds/BrinkoBoss_Crab.h"

#include "engine/physics/Collider.h"
#include "game/core/managers/GameManager.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

/// The crab at the start of a short track across the water a little north of the ship.
class Crabs : public UnitsTest {
protected:
    // The fields go in after a comma that is already in the text, so they are passed without a
    // leading one. Doubled braces are how fmt writes a single brace.
    static BrinkoBoss_Crab& Wake(std::string_view fields = "") {
        SceneObject& camp =
            Spawn(fmt::format("{{children: {{Start: {{position: [-3, 0, 0]}}, End: {{position: [3, 0, 0]}}, "
                              "Crab: {{base: Units/Bosses/Crab, position: [-3, 0, 0], rotation: [0, 180, 0], "
                              "components: {{BrinkoBoss_Crab: {{CanShowHealthbar: false, {}}}}}}}}}}}",
                              fields));
        camp.SetPosition({0, 0, 4});
        RunFrames();
        auto& crab = camp.FindChild("Crab")->Require<BrinkoBoss_Crab>();
        crab.ActivateBoss();
        RunFrames();
        return crab;
    }
};

TEST_F(Crabs, WorkThroughTheirThreeAttackSetsInTurn) {
    using enum BrinkoBoss_Crab::E_CRAB_ATTACK;
    using Set = std::vector<BrinkoBoss_Crab::E_CRAB_ATTACK>;
    BrinkoBoss_Crab& crab = Wake("AttackDistance: 0");
    // The aggro queues the first set; each later one comes when the queue runs dry.
    const Set expected[] = {
        {CLAW_WITH_PAUSE, CLAW_WITH_PAUSE, LASER},
        {CLAW_WITH_PAUSE, CLAW_WITH_PAUSE},
        {CLAW_WITHOUT_PAUSE, CLAW_WITHOUT_PAUSE},
        {CLAW_WITH_PAUSE, CLAW_WITH_PAUSE, LASER},
    };
    for (const Set& set : expected) {
        // The first set is checked as the aggro left it. For the later ones the queue is emptied
        // by hand, as if the crab had worked through it, and filled again; the fourth equals the
        // first because the cycle starts over after three.
        if (&set != &expected[0]) {
            crab.Attacks.clear();
            crab.PopulateAttacks();
        }
        EXPECT_EQ(Set(crab.Attacks.begin(), crab.Attacks.end()), set) << "set " << crab.AttackCounter;
    }
}

TEST_F(Crabs, TurnEveryBlowWhileTheyWalkAndHoldStillThroughAPause) {
    BrinkoBoss_Crab& crab = Wake("MoveTime: 4, AttackDistance: 0");
    // The crab must have finished its waking clip and begun to walk, or neither the turned blow
    // nor the halt would say anything about walking.
    RunSeconds(crab.GetAnimationTime("Awaken") + 0.5f);
    const int health = crab.Health();
    crab.Hit(300, false, false, false);
    EXPECT_EQ(crab.Health(), health) << "its shell turns the blow";

    const Vec3 walking = crab.Self().Position();
    GameManager::TogglePause(true);
    RunSeconds(1);
    EXPECT_EQ(crab.Self().Position(), walking) << "a paused game holds it where it stands";
    GameManager::TogglePause(false);
    RunSeconds(0.5f);
    EXPECT_NE(crab.Self().Position(), walking);
}

TEST_F(Crabs, CanBeHurtOnlyWhileTheyStrikeAShipInFrontOfThem) {
    // The ship lies a length before the crab's claws, where it walks.
    BrinkoBoss_Crab& crab = Wake("MoveTime: 30, AttackDistance: 5");
    // GodMode is polled because the crab drops it only for a strike; the hit must follow at once,
    // before the strike is over.
    EXPECT_TRUE(RunUntil([&] { return !crab.GodMode; }, 10)) << "a ship in front of it draws a claw";
    const int health = crab.Health();
    crab.Hit(300, false, false, false);
    EXPECT_LT(crab.Health(), health);
}

TEST_F(Crabs, WalkHomeWithTheirCollidersOffWhenTheShipLeaves) {
    BrinkoBoss_Crab& crab = Wake("MoveTime: 2, AttackDistance: 0");
    // Half a second past the clip and a second more leave the crab part of the way along its
    // track, so it has some distance to walk back.
    RunSeconds(crab.GetAnimationTime("Awaken") + 1.5f);
    crab.UnAggro();
    EXPECT_FALSE(crab.GetDamageCollider()->IsEnabled());
    RunSeconds(3);
    // The marker is a sibling of the crab, so it is looked up through their common parent, and
    // both positions are compared in the world.
    const SceneObject* start = crab.Self().Parent()->FindChild("Start");
    EXPECT_LT(Distance(crab.Self().Position(), start->Position()), 0.01f);
}

} // namespace
} // namespace skerrow
