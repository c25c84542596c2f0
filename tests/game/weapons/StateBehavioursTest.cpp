/*
 * Runs small clip machines whose states carry behaviours for delayed sounds, holding a unit in
 * place and random follow-up states. Unit builds the rig from text, and the tests switch states
 * with Play and then let frames pass, since the behaviours act as the machine is updated. Holding
 * is read from the Body on the rig's parent, which is kinematic while the unit is held. The
 * expected times are sums of clip lengths and delays, checked just before and just after the
 * moment of change.
 */
#include "game/weapons/animation/StateBehaviours.h"
#include "engine/animation/ClipMachine.h"
#include "engine/physics/Body.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "tests/support/PoolsTest.h"
#include "tests/support/TargetDummy.h"

#include <map>
#include <set>

namespace skerrow {
namespace {

/// A unit whose rig's clip machine has the states given, beside a resting loop and a short strike.
class StateBehaviours : public PoolsTest {
protected:
    StateBehaviours() { SpawnCopy(Resources::Require<SceneObject>(BrinkoAudioManager::TemplatePath)); }

    // The text given is placed inside the States map after Rest, so it must be one or more entries
    // separated by commas, without outer braces: "Stay: {Clip: Rest}" becomes {Rest: {}, Stay:
    // {Clip: Rest}}.
    static ClipMachine& Unit(std::string_view states) {
        const std::string yaml = "components: {TargetDummy: {}, Body: {}}\n"
                                 "children:\n"
                                 "  Rig:\n"
                                 "    components:\n"
                                 "      ClipMachine:\n"
                                 "        Graph:\n"
                                 "          Clips: {Rest: {Wrap: Loop}, Strike: {Length: 0.5}}\n"
                                 "          States: {Rest: {}, " +
                                 std::string(states) + "}\n";
        return Spawn(yaml).FindChild("Rig")->Require<ClipMachine>();
    }

    static bool IsHeld(const ClipMachine& machine) { return machine.Self().Parent()->Require<Body>().IsKinematic; }
};

TEST_F(StateBehaviours, SoundsPlayInTurnEachDelayCountingFromTheOneBefore) {
    ClipMachine& unit = Unit("Roar: {Clip: Rest, Behaviours: [{type: PlaySoundsWithDelay, Sounds: ["
                             "{Clip: thud, Delay: 0.5}, {Clip: splash, Delay: 0.5}, {Clip: bubbles, Delay: 1}]}]}");
    RunFrames();
    unit.Play("Roar");
    std::map<std::string, float> heardAt;
    // Looks at every frame for 2.5 seconds and keeps the first sighting of each sound's source.
    // Delays of 0.5, 0.5 and 1 add up to 0.5, 1 and 2 seconds; the tolerance of 0.04 is a little
    // over two frames.
    for (int frame = 1; frame <= 150; ++frame) {
        RunFrames();
        for (const std::string clip : {"thud", "splash", "bubbles"})
            if (!heardAt.contains(clip) && CountInScene("Temp Source: " + clip) > 0)
                heardAt[clip] = frame / 60.f;
    }
    ASSERT_EQ(heardAt.size(), 3u);
    EXPECT_NEAR(heardAt["thud"], 0.5f, 0.04f);
    EXPECT_NEAR(heardAt["splash"], 1, 0.04f);
    EXPECT_NEAR(heardAt["bubbles"], 2, 0.04f);
}

TEST_F(StateBehaviours, AUnitIsHeldThroughItsStrikeAndForTwoUnpausedSecondsAfter) {
    ClipMachine& unit = Unit("Strike: {To: {Rest: end}, Behaviours: [{type: StopMovement}]}");
    RunFrames();
    EXPECT_FALSE(IsHeld(unit));
    unit.Play("Strike");
    RunFrames();
    EXPECT_TRUE(IsHeld(unit));
    // The strike lasts 0.5 seconds and the release comes two seconds after it, at 2.5 on the
    // unpaused clock. The checks fall at about 2.4 and 2.6 once the paused second is left out.
    RunSeconds(0.55f);
    ASSERT_TRUE(unit.IsIn("Rest"));
    GameManager::TogglePause(true);
    RunSeconds(1);
    GameManager::TogglePause(false);
    RunSeconds(1.85f);
    EXPECT_TRUE(IsHeld(unit)) << "the pause does not count";
    RunSeconds(0.2f);
    EXPECT_FALSE(IsHeld(unit));
}

TEST_F(StateBehaviours, AnEarlierReleaseFreesAUnitThatIsHeldAgain) {
    ClipMachine& unit = Unit("Strike: {To: {Rest: end}, Behaviours: [{type: StopMovement}]},"
                             "Brace: {Clip: Rest, Behaviours: [{type: StopMovement}]}");
    RunFrames();
    unit.Play("Strike");
    RunSeconds(1);
    // The release set off by the strike's end at 0.5 is still due at 2.5. Bracing at 1 does not
    // put it off: the unit is held at 2.4 and free at 2.6.
    unit.Play("Brace");
    RunSeconds(1.4f);
    EXPECT_TRUE(IsHeld(unit));
    RunSeconds(0.2f);
    EXPECT_FALSE(IsHeld(unit));
    EXPECT_TRUE(unit.IsIn("Brace"));
}

TEST_F(StateBehaviours, ARandomChoiceGoesOnToOneOfItsStatesAndAnEmptyOneStays) {
    ClipMachine& unit = Unit("Pick: {Clip: Rest, Behaviours: [{type: PlayRandomAnimation, AnimationNames: [Port, "
                             "Starboard]}]}, Port: {Clip: Rest}, Starboard: {Clip: Rest},"
                             "Stay: {Clip: Rest, Behaviours: [{type: PlayRandomAnimation}]}");
    RunFrames();
    std::set<std::string> reached;
    // If both names are equally likely, thirty picks miss one of them about once in 500 million
    // runs.
    for (int i = 0; i < 30; ++i) {
        unit.Play("Pick");
        RunFrames();
        reached.insert(unit.CurrentState().Name);
    }
    EXPECT_EQ(reached, (std::set<std::string>{"Port", "Starboard"}));
    // With no names to choose from, the behaviour must leave the machine where it is.
    unit.Play("Stay");
    RunFrames(3);
    EXPECT_TRUE(unit.IsIn("Stay"));
}

} // namespace
} // namespace skerrow
