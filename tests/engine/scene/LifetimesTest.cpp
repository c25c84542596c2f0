/*
 * Checks when routines, callbacks, listeners and assets end, and that nothing stays in memory
 * after them. Worker supplies routines that add to Steps, and the tests run frames of a sixtieth
 * of a second and compare that count. A routine may belong to one Worker and be hosted by another;
 * it is the host whose end stops it, and several tests turn on that difference.
 */
#include "engine/scene/Reflect.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Worker : public Component {
    REFLECTED(Worker);

public:
    // Counts before it waits, so starting it adds 1 at once and each frame after that 1 more.
    Routine Count() {
        for (;; co_await NextFrame())
            ++Steps;
    }

    template <class Wait>
    Routine StepAfter(Wait wait) {
        co_await wait;
        ++Steps;
    }

    Routine Scuttle() {
        co_await NextFrame();
        DestroyNow(Self());
        // The host is gone by now, but Count still takes its first step before it meets a wait,
        // which leaves Steps at 1.
        co_await Count();
    }

    /// Stops another's count, which waits for the same frame, and may start it afresh in the stopped one's place.
    Routine Recount(Ref<Worker> other, bool again) {
        co_await NextFrame();
        other->Counting.Stop();
        other->Steps = 0;
        if (again)
            other->Counting = other->StartRoutine(other->Count());
    }

    RoutineOf<int> Answer(Ref<SceneObject> needed) {
        co_await NextFrame();
        // Reaching through an empty reference fails here, after the wait, so the failure has to
        // travel through Ask to the host.
        co_return needed->ChildCount() + 42;
    }

    Routine Ask(Ref<SceneObject> needed) { Steps = co_await Answer(needed); }
    void Step() { ++Steps; }

    int Steps = 0;
    Callback<> Later;
    RoutineHandle Counting;
};

REFLECT(Worker, Component);

class Note : public Asset {
    REFLECTED(Note);
};

REFLECT(Note, Asset);

static_assert(!std::is_constructible_v<Callback<>, decltype([captured = 1] { return captured; })>,
              "a capturing lambda needs an owner");

class ObjectLifetimes : public EngineTest {
protected:
    // A Held tests false once its object is destroyed, yet the Worker can still be read through
    // it, as the tests do with Steps.
    const Held<Worker> First = &SpawnWith<Worker>("First");
    const Held<Worker> Second = &SpawnWith<Worker>("Second");
};

TEST_F(ObjectLifetimes, ARoutineThatDestroysItsHostRunsOnToItsNextWait) {
    const RoutineHandle routine = First->StartRoutine(First->Scuttle());
    RunFrames(5);
    EXPECT_EQ(First->Steps, 1);
    EXPECT_FALSE(routine || First);
}

TEST_F(ObjectLifetimes, ARoutineHostedElsewhereOutlivesItsObject) {
    const size_t before = Lifetimes::CountInMemory();
    Worker& doomed = SpawnWith<Worker>();
    // The host is First, so the end of doomed does not stop the count: 1 at the start and 3 in the
    // frames.
    const RoutineHandle routine = First->StartRoutine(doomed.Count());
    Destroy(doomed.Self());
    RunFrames(3);
    EXPECT_EQ(doomed.Steps, 4);

    routine.Stop();
    RunFrames();
    EXPECT_EQ(Lifetimes::CountInMemory(), before);
}

TEST_F(ObjectLifetimes, ARoutineStoppedLaterInTheSameFrameDoesNotRunAndItsSuccessorWaitsItsTurn) {
    for (const bool again : {false, true}) {
        // Started before the count, so it also resumes before it in the frame that both wait for.
        First->StartRoutine(First->Recount(Second, again));
        Second->Counting = Second->StartRoutine(Second->Count());
        // Kept apart, since Recount may put a new handle into Counting.
        const RoutineHandle stopped = Second->Counting;
        RunFrames();
        EXPECT_FALSE(stopped);
        EXPECT_EQ(Second->Steps, again ? 1 : 0) << "only a new count ran, and only to its first wait";
        RunFrames(2);
        EXPECT_EQ(Second->Steps, again ? 3 : 0);
        Second->StopAllRoutines();
    }
}

TEST_F(ObjectLifetimes, DeactivatingStopsRoutinesButDisablingDoesNot) {
    First->StartRoutine(First->Count());
    First->SetEnabled(false);
    RunFrames();
    First->Self().SetActive(false);
    First->Self().SetActive(true);
    RunFrames();
    // One step at the start and one while disabled. Switching the object on again does not bring
    // the routine back.
    EXPECT_EQ(First->Steps, 2);
}

TEST_F(ObjectLifetimes, WaitsEndInTheRightFrame) {
    // Gives the frames run before the step came. 0 means that the wait was over within
    // StartRoutine itself, and 200 that it did not end in the time allowed.
    const auto framesFor = [&](auto wait) {
        First->Steps = 0;
        First->StartRoutine(First->StepAfter(wait));
        int frames = 0;
        for (; First->Steps == 0 && frames < 200; ++frames)
            RunFrames();
        return frames;
    };
    EXPECT_EQ(framesFor(Seconds(1)), 60);
    EXPECT_EQ(framesFor(Seconds(0)), 1);
    EXPECT_EQ(framesFor(Until([] { return true; })), 0);
    EXPECT_EQ(framesFor(Second->StartRoutine(Second->StepAfter(Seconds(0.5f)))), 30);

    Time::SetScale(0.5f);
    EXPECT_EQ(framesFor(Seconds(1)), 120);
    Time::SetScale(0);
    EXPECT_EQ(framesFor(RealSeconds(1)), 60);
    EXPECT_EQ(framesFor(EndOfFrame()), 1);
    // With time at a standstill no physics step comes, so this runs to the cap.
    EXPECT_EQ(framesFor(NextPhysicsStep()), 200);
}

TEST_F(ObjectLifetimes, AnAwaitedRoutineGivesItsResultOrItsFailure) {
    First->StartRoutine(First->Ask(First->Self()));
    Second->StartRoutine(Second->Ask(nullptr));
    RunFrames();
    EXPECT_EQ(First->Steps, 42);
    EXPECT_EQ(Second->Steps, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Worker on 'Second'")));
}

TEST_F(ObjectLifetimes, ListenersMayComeAndGoDuringARaise) {
    Event<int> event;
    std::string heard;
    Worker& doomed = SpawnWith<Worker>();
    // Takes itself and First's listener off and adds a new one, all during the first raise. First
    // is therefore not called, and the new listener is first heard in the second raise, after the
    // older "2".
    event.Add(Owner(), [&] {
        event.RemoveAll(Owner());
        event.Remove(First, &Worker::Step);
        event.Add(Second.Get(), [&] { heard += "late "; });
        heard += "once ";
    });
    event.Add(First.Get(), &Worker::Step);
    // Destroys the owner of the next listener too, so "dead" is not heard.
    event.Add(&doomed, [&] { DestroyNow(doomed.Self()); });
    event.Add(&doomed, [&] { heard += "dead "; });
    event.Add(Second.Get(), [&](int value) { heard += std::to_string(value) + ' '; });

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, "once 1 2 late ");
    EXPECT_EQ(First->Steps, 0);
}

TEST_F(ObjectLifetimes, ADelayedCallEndsWithItsComponentButACallbackOutlivesItsOwner) {
    First->CallAfter(1, {First, &Worker::Step});
    // Hosted by Second, this call outlives First and still steps it, while First's own call is
    // dropped at half a second.
    Second->CallAfter(1, {First, &Worker::Step});
    DestroyAfter(First, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(First->Steps, 1);
    EXPECT_FALSE(First);
}

TEST_F(ObjectLifetimes, AnAssetCopyEndsWithItsLastHolder) {
    Held<Note> holder = CopyAsset(BuildAsset<Note>("{}"));
    // A Ref does not keep the copy alive; it shows when the copy goes.
    const Ref<Note> copy = holder;
    RunFrames();
    EXPECT_TRUE(copy);
    holder = nullptr;
    RunFrames();
    EXPECT_FALSE(copy);
}

TEST_F(ObjectLifetimes, SceneChangesWithEverythingPendingLeaveNothingBehind) {
    WriteContent("scenes/Empty.yaml", "");
    First->Self().KeepAcrossScenes();
    const size_t before = Lifetimes::CountInMemory();
    Event<> event;

    Worker& leaving = SpawnWith<Worker>();
    // A callback held by the very component that it leads to; the ring must not keep that
    // component in memory.
    leaving.Later = {&leaving, &Worker::Step};
    leaving.CallAfter(1, {First, &Worker::Step});
    // Hosted by the one that leaves, so it ends with the scene although it would step First.
    leaving.StartRoutine(First->StepAfter(Seconds(1)));
    leaving.StartRoutine(leaving.Scuttle());
    event.Add(&leaving, [&] { First->Step(); });
    // The other way round: hosted by First, it survives the load, and its step goes to the
    // departed Worker.
    const RoutineHandle borrowed = First->StartRoutine(leaving.StepAfter(Seconds(1)));
    Destroy(Second->Self());

    Scene::Load("Empty");
    RunFrames();
    EXPECT_TRUE(borrowed);
    event.Raise();
    // Long enough for every wait of 1 second above to run out.
    RunSeconds(2);
    EXPECT_EQ(First->Steps, 0);

    Scene::LoadNow("Empty");
    RunFrames();
    EXPECT_EQ(Lifetimes::CountInMemory(), before);
}

} // namespace
} // namespace skerrow
