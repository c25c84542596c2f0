/*
 * Exercises clips, state machines, tweens, aiming and path movement on small scenes, most of them
 * spawned from YAML text. Each test advances the clock by whole frames, a sixtieth of a second
 * long unless a length is given, and then compares poses and fields with values worked out by
 * hand. Events are observed through Drummer, which writes one letter per call, so a single string
 * shows both their number and their order.
 */
#include "engine/animation/Aiming.h"
#include "engine/animation/ClipMachine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SplineMover.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Beats is the log that tests read: "i" for a Tick, "o" for a Tock. Loudness and Paint are there
// to be animated by tracks, and the operations to be called by events.
class Drummer : public Component {
    REFLECTED(Drummer);

public:
    std::string Beats;
    float Loudness = 0;
    Color Paint;

    void Tick() { Beats += "i"; }
    void Tock() { Beats += "o"; }
};

REFLECT(Drummer, Component, FIELDS(Loudness, Paint), OPERATIONS(Tick, Tock));

// Leaves its state again as soon as it is entered, by playing Next from within OnStateEnter. The
// brackets in the log show that entering and leaving each happened once and in order.
class Drumroll : public StateBehaviour {
    REFLECTED(Drumroll);

public:
    std::string Next;

    void OnStateEnter(ClipMachine& machine) override {
        machine.Self().Require<Drummer>().Beats += "(";
        machine.Play(Next);
    }
    void OnStateExit(ClipMachine& machine) override { machine.Self().Require<Drummer>().Beats += ")"; }
};

REFLECT(Drumroll, StateBehaviour, FIELDS(Next));

class AnimationTest : public EngineTest {
protected:
    // The clips are pasted into the scene as YAML, and the doubled braces are fmt's escape for
    // single ones. Mast rests at a height of 2, which the offset tests build on.
    static ClipPlayer& Player(std::string_view clips) {
        return Spawn(fmt::format(R"(
components: {{Drummer: {{}}, ClipPlayer: {{Clips: {}}}}}
children: {{Hull: {{children: {{Mast: {{position: [0, 2, 0]}}}}}}}})",
                                 clips))
            .Require<ClipPlayer>();
    }
    static SceneObject& Mast(const Component& player) { return *player.Self().FindChild("Hull/Mast"); }
    // Empties the log as it reads it, so each check sees only the beats since the one before.
    static std::string TakeBeats(const Component& beside) {
        return std::exchange(beside.Self().Require<Drummer>().Beats, "");
    }
};

TEST_F(AnimationTest, AClipPlaysForItsLengthAndRestsOnItsLastPose) {
    ClipPlayer& player =
        Player(R"({Hoist_Sail: {Length: 0.5, Tracks: {Mast/Position.x: [0, 4], Hull/Active: {0: true, 0.4: false},
        Drummer.Loudness linear: [0, 10], Drummer.Paint: [white, "#FF0000"]}}})");
    // The search ignores case and matches a part of the name.
    EXPECT_EQ(player.GetClips().Containing("sail")->Length, 0.5f);
    // Six frames are 0.1 s, a fifth of the clip, so a linear track from 0 to 10 stands at 2.
    RunFrames(6);
    EXPECT_NEAR(player.Self().Require<Drummer>().Loudness, 2, 1e-4f);
    // 6 + 23 frames leave the clip one short of its 30, and the next one ends it.
    RunFrames(23);
    EXPECT_TRUE(player.IsPlaying("Hoist_Sail"));
    RunFrames();
    EXPECT_FALSE(player.IsPlaying());
    // The track names only x, so y keeps its resting value of 2.
    EXPECT_EQ(Mast(player).LocalPosition(), Vec3(4, 2, 0));
    // Mast is hidden through its parent, which the track turned off at 0.4 s.
    EXPECT_FALSE(Mast(player).IsActiveInScene());
    EXPECT_EQ(player.Self().Require<Drummer>().Paint, Color::Red);
}

// Every case runs for 0.09 s, three lengths of the clip, in 1, 3 or 50 frames. PingPong goes
// forward with "ioo", back with "oi" and forward with "oo": the event at a turning point fires
// once, not once for each direction. The loop ends exactly on its third pass and does not yet fire
// the Tick of a fourth.
TEST_F(AnimationTest, EventsFireOnceForEachPassingHoweverLongTheFrames) {
    const struct {
        Playback Wrap;
        float Speed;
        const char* Beats;
    } cases[] = {{Playback::Once, 1, "ioo"},       {Playback::Once, -1, "ooi"},        {Playback::Hold, 1, "ioo"},
                 {Playback::Loop, 1, "iooiooioo"}, {Playback::PingPong, 1, "ioooioo"}, {Playback::Loop, 0, ""}};
    for (const auto& [wrap, speed, beats] : cases) {
        for (const int frames : {1, 3, 50}) {
            ClipPlayer& player = Player("{Beat: {Length: 0.03, Events: {0: Tick, 0.01: Tock, 0.03: Tock}}}");
            player.Play(player.GetClips().All()[0], speed, wrap);
            RunFrames(frames, 0.09f / static_cast<float>(frames));
            EXPECT_EQ(TakeBeats(player), beats) << EnumName(wrap) << " at " << speed << " in " << frames;
        }
    }
}

TEST_F(AnimationTest, AClipAtSpeedZeroHoldsTheChosenPose) {
    ClipPlayer& player = Player("{Rise: {Tracks: {Mast/Offset.y linear: [0, 4]}, Events: {0.1: Tick}}}");
    player.Play("Rise", 0);
    // A quarter of the way from 0 to 4 is 1, added to the resting height of 2. Jumping past the
    // event at 0.1 must not fire it.
    player.SetNormalizedTime(0.25f);
    RunFrames(5);
    EXPECT_EQ(Mast(player).LocalPosition().y, 3);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(TakeBeats(player), "");
}

TEST_F(AnimationTest, RelativeTracksFadeAwayUnderTheNextClip) {
    ClipPlayer& player =
        Player("{Sway: {Wrap: Loop, Tracks: {Mast/Offset.x: 3, Mast/Turn.z: 20}}, Idle: {Wrap: Loop}}");
    RunFrames(100);
    // Playing the clip that already runs does not restart it: 100 frames are about 1.67 lengths,
    // and the time stays above 1.
    player.Play("Sway");
    EXPECT_GT(player.NormalizedTime(), 1);
    EXPECT_NEAR(Mast(player).LocalEuler().z, 20, 1e-3f);

    player.Play("Idle");
    RunFrames(3);
    // Three frames into the fade, the offset has dropped from 3 to 2; ten more must remove it
    // altogether and bring back the exact resting position.
    EXPECT_NEAR(Mast(player).LocalPosition().x, 2, 1e-3f);
    RunFrames(10);
    EXPECT_EQ(Mast(player).LocalPosition(), Vec3(0, 2, 0));
    EXPECT_NEAR(Mast(player).Up().y, 1, 1e-6f);
}

TEST_F(AnimationTest, DisablingPausesAndReactivatingStartsOver) {
    ClipPlayer& player = Player("{Beat: {Events: {0: Tick, 0.5: Tock}}}");
    RunFrames(20);
    player.SetEnabled(false);
    // A second passes while disabled, but the clip stays at 0.33 s. The 20 frames after enabling
    // take it past 0.5, which gives the "o" below.
    RunFrames(60);
    EXPECT_EQ(TakeBeats(player), "i");
    player.SetEnabled(true);
    RunFrames(20);
    // Reactivating also drops this speed of 0: the "o" of the last check comes from passing 0.5 s
    // in the 40 frames that follow.
    player.Play("Beat", 0);
    player.Self().SetActive(false);
    player.Self().SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeBeats(player), "oi");

    // Hidden while paused, it starts over when shown and enabled again, as it would had it been playing.
    RunFrames(40);
    player.SetEnabled(false);
    player.Self().SetActive(false);
    player.Self().SetActive(true);
    player.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeBeats(player), "oi");
    EXPECT_LT(player.NormalizedTime(), 0.1f);
}

TEST_F(AnimationTest, SmoothKeysNeverOvershoot) {
    // A steep rise, a nearly flat stretch and a steep fall: a plain cubic through these keys would
    // swing above 10 between the middle two.
    const Keys keys{{{0, Vec4(0)}, {0.1f, Vec4(9)}, {0.9f, Vec4(10)}, {1, Vec4(0)}}};
    for (float phase = 0; phase <= 1; phase += 0.01f)
        EXPECT_THAT(keys.At(phase, true).x, testing::AllOf(testing::Ge(0), testing::Le(10.001f)));
}

TEST_F(AnimationTest, ClipsAreSharedFromFilesAndCanBeReplaced) {
    WriteContent("animations/boat.yaml", "{Move: {Length: 2}, Death: {Length: 3}}");
    const ClipList& clips = Player("[boat, {Move: {Length: 5}, Capsize: boat/Death}]").GetClips();
    std::vector<std::string> found;
    for (const AnimationClip& clip : clips.All())
        found.push_back(fmt::format("{} {}", clip.Name, clip.Length));
    // The inline Move replaces the one from the file but keeps its place in the list, and Capsize
    // is the file's Death under another name.
    EXPECT_THAT(found, ElementsAre("Move 5", "Death 3", "Capsize 3"));
}

TEST_F(AnimationTest, MistakesInAClipAreReportedWithTheirPlace) {
    // Each clip is paired with a part of the message it must cause, such as the correct spelling
    // of a misspelt name.
    const std::pair<const char*, const char*> mistakes[] = {{"{Tracks: {Mast/Trun.z: 1}}", "Turn"},
                                                            {"{Tracks: {Mast/Position: [0, 1, 0]}}", "[x, y, z]"},
                                                            {"{Tracks: {Scale: {2: 1}}}", "length"},
                                                            {"{Events: {0: Tickk}}", "Tick"},
                                                            {"{Tracks: {Keel/Scale: 1}}", "no piece"},
                                                            {"{Tracks: {Drummer.Pitch: 1}}", "no such field"},
                                                            {"nowhere/Move", "nowhere"}};
    for (const auto& [clip, message] : mistakes) {
        Guarded(Owner(), [&] { Player(fmt::format("{{Move: {}}}", clip)); });
        RunFrames(2);
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(".yaml:2"), HasSubstr(message)))) << clip;
    }
}

// Covers conditions on parameters, a speed taken from a parameter, a behaviour that changes the
// state itself, transitions from any state, and a final state.
TEST_F(AnimationTest, AClipMachineFollowsItsParameters) {
    auto& machine = Spawn(R"(
components:
  Drummer: {}
  ClipMachine:
    Graph:
      Clips: {Idle: {Wrap: Loop}, Stride: {Wrap: Loop, Events: {0.5: Tick}}, Attack: {Length: 0.5}, Death: {}}
      Parameters: {Pace: 2}
      States:
        Idle: {To: {Walk: IsMoving and Pace > 1}}
        Walk: {Clip: Stride, SpeedParameter: Pace, To: {Idle: not IsMoving}}
        Choose: {Clip: Idle, Behaviours: [{type: Drumroll, Next: Attack}]}
        Attack: {Speed: 2, To: {Idle: end}}
        Death: {IsFinal: true}
      FromAny: {Death: Dead, Choose: Attack})")
                        .Require<ClipMachine>();
    machine.SetBool("IsMoving", true);
    // Stride runs at Pace, twice its speed: 50 frames cover about 1.67 lengths and pass the event
    // at 0.5 twice.
    RunFrames(50);
    EXPECT_TRUE(machine.IsIn("Walk"));
    EXPECT_EQ(TakeBeats(machine), "ii");

    machine.SetBool("IsMoving", false);
    machine.SetTrigger("Attack");
    // Attack lasts 0.5 s at double speed, so 0.25 s or 15 frames. The trigger led to Choose, whose
    // Drumroll logged "()" and went on to Attack.
    RunFrames(15);
    EXPECT_TRUE(machine.IsIn("Attack"));
    EXPECT_EQ(machine.StateLength(), 0.25f);
    EXPECT_EQ(TakeBeats(machine), "()");
    RunFrames(3);
    EXPECT_TRUE(machine.IsIn("Idle"));

    machine.SetTrigger("Dead");
    // This trigger would lead out of any other state, but Death is final and must hold.
    machine.SetTrigger("Attack");
    RunFrames(5);
    EXPECT_TRUE(machine.IsIn("Death"));

    // Reactivating starts the machine over in Idle, even from a final state.
    machine.Self().SetActive(false);
    machine.Self().SetActive(true);
    RunFrames();
    EXPECT_TRUE(machine.IsIn("Idle"));
}

TEST_F(AnimationTest, RestartingATweenContinuesFromItsValueAndReplacesItsCallback) {
    SceneObject& card = SceneObject::Create("Card");
    std::string calls;
    PositionTween::Start(card, 1, {10, 0, 0}).Then({Owner(), [&] { calls += "first"; }});
    RunFrames(30);
    // The first tween is halfway, at x = 5, so the second starts from there and only y still
    // changes. After 15 of its 30 frames, y is 4. The first callback must never run.
    PositionTween::Start(card, 0.5f, {5, 8, 0}).Then({Owner(), [&] { calls += "second"; }}).ThenRemove();
    RunFrames(15);
    EXPECT_LT(Distance(card.Position(), Vec3(5, 4, 0)), 1e-3f);
    RunFrames(60);
    EXPECT_EQ(card.Position(), Vec3(5, 8, 0));
    EXPECT_EQ(calls, "second");
    // ThenRemove takes the tween off the object once it has finished.
    EXPECT_EQ(card.Get<Tween>(), nullptr);
}

TEST_F(AnimationTest, ACallbackMayDestroyItsTweenAndStartAnother) {
    SceneObject& card = SceneObject::Create("Card");
    // The callback destroys the very tween that is calling it, then starts another on the same
    // object. The new one needs 0.1 s, or six frames, and must not be lost along with the old.
    ScaleTween::Start(card, 0, Vec3(2)).Then({Owner(), [&] {
                                                  Destroy(card.Get<Tween>());
                                                  ScaleTween::Start(card, 0.1f, Vec3(3));
                                              }});
    RunFrames(10);
    EXPECT_EQ(card.LocalScale(), Vec3(3));
}

TEST_F(AnimationTest, TweensWaitReverseAndKeepTheirOwnTime) {
    SceneObject& bar = Spawn(R"(
components:
  Drummer: {}
  Sprite: {}
  AlphaTween: {Duration: 0.5, Delay: 0.25, OnFinished: . -> Tick}
  WidthTween: {From: 10, To: 50, UsesRealTime: false}
  FillTween: {Duration: 0.4, Wrap: PingPong})");
    const auto& sprite = bar.Require<Sprite>();
    // With game time stopped, only tweens that run on real time can move, so the width stays at
    // 10.
    Time::SetScale(0);
    RunFrames(30);
    // After 0.5 s, alpha has waited 0.25 s and run for half of its 0.5 s. Fill reached 1 at 0.4 s
    // and is a quarter of the way back, at 0.75.
    EXPECT_NEAR(sprite.Alpha, 0.5f, 1e-3f);
    EXPECT_NEAR(sprite.Fill, 0.75f, 1e-3f);
    EXPECT_EQ(sprite.Size.x, 10);
    RunFrames(30);
    EXPECT_EQ(TakeBeats(sprite), "i");

    // Playing backwards ends at 0 and calls OnFinished once more.
    bar.Require<AlphaTween>().PlayReverse();
    RunFrames(60);
    EXPECT_EQ(sprite.Alpha, 0);
    EXPECT_EQ(TakeBeats(sprite), "i");
}

TEST_F(AnimationTest, AShakeStaysInBoundsAndLeavesNoTrace) {
    SceneObject& arm = Spawn("position: [1, 2, 3]");
    ShakeTween::Start(arm, 1, {0, 0.1f, 0});
    float furthest = 0;
    // 70 frames run past the shake's one second, so the last position is the one it leaves behind.
    for (int i = 0; i < 70; ++i) {
        RunFrames();
        furthest = std::max(furthest, Distance(arm.Position(), Vec3(1, 2, 3)));
    }
    EXPECT_THAT(furthest, testing::AllOf(testing::Gt(0.01f), testing::Le(0.1f)));
    EXPECT_LT(Distance(arm.Position(), Vec3(1, 2, 3)), 1e-5f);
}

TEST_F(AnimationTest, LookingTurnsAllTheWayButAWeightedAimDoesNotBuildUp) {
    SceneObject& target = Spawn("position: [5, 2, 0]");
    ClipPlayer& player = Player("{Idle: {Wrap: Loop, Tracks: {Mast/Turn.y: 10}}}");
    auto& aim = Mast(player).Add<WeightedAim>();
    auto& look = SpawnWith<LookAtTarget>();
    aim.Target = look.Target = target;
    aim.Weight = 0.5f;
    RunSeconds(2);
    // The target is at 90 degrees and the clip sets 10 each frame, so half the weight gives 50. An
    // aim that started from its own last result would creep on towards 90.
    EXPECT_NEAR(Mast(player).Euler().y, 50, 0.01f);
    EXPECT_NEAR(look.Self().Euler().y, 90, 0.1f);
}

TEST_F(AnimationTest, AMoverFollowsItsPathAtItsSpeed) {
    auto& mover = Spawn(R"(
children:
  Route: {components: {SplinePath: {Points: [[0, 0, 0], [0, 0, 2], [6, 0, 6], [10, 0, 0]]}}}
  Boat:
    components:
      Drummer: {}
      SplineMover: {Path: ../Route, Speed: 3, OnFinishMove: . -> Tock, OnPoint: {1: . -> Tick, 2: . -> Tick}})")
                      .Child(1)
                      .Require<SplineMover>();
    SceneObject& boat = mover.Self();
    mover.StartMoving();
    mover.Seek(1);
    for (int i = 0; i < 10; ++i) {
        const Vec3 before = boat.Position();
        RunFrames(10);
        // Ten frames at speed 3 cover 0.5 units. The points are unevenly spaced, so this fails if
        // the speed follows the curve's parameter instead of its length. The straight distance is
        // a little shorter than the curve, hence the tolerance.
        EXPECT_NEAR(Distance(before, boat.Position()), 0.5f, 0.03f);
        EXPECT_GT(Dot(boat.Forward(), Normalized(boat.Position() - before)), 0.95f);
    }

    mover.Pause();
    const Vec3 resting = boat.Position();
    // While paused, the boat keeps its place on the path and so is carried along when the path
    // moves.
    mover.Path->Self().Move({100, 0, 0});
    RunFrames(600);
    EXPECT_LT(Distance(boat.Position(), resting + Vec3(100, 0, 0)), 1e-3f);

    mover.Resume();
    RunFrames(600);
    EXPECT_LT(Distance(boat.Position(), Vec3(110, 0, 0)), 1e-3f);
    // Two points carry a Tick, yet one is expected, because Seek moved the boat along the path
    // instead of letting it travel past both. The Tock marks the end.
    EXPECT_EQ(TakeBeats(mover), "io");
    EXPECT_FALSE(mover.IsMoving());
}

} // namespace
} // namespace skerrow
