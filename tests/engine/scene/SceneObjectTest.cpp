/*
 * Checks the tree of scene objects: the order of hooks, the poses handed down from parents,
 * messages, and the change from one scene to another. Most tests spawn objects from YAML with
 * Recorder components, which write lines such as "A enable" to one shared journal. Recorder::Take
 * hands the journal over and empties it, so each check sees what happened since the last, and
 * Recorder::During runs a test's code from inside a hook.
 */
#include "engine/scene/Reflect.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Recorder.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes, as a scene is built, whether anything of the scene before is still there.
class BuildWitness : public Component {
    REFLECTED(BuildWitness);

public:
    // Looks in the constructor, which runs as the scene is built and so before any hook could.
    BuildWitness() { SawOld = Scene::FindTagged("Old") != nullptr; }
    static inline bool SawOld = false;
};

REFLECT(BuildWitness, Component);

/// Counts the times that its world pose may have changed.
class PoseWatcher : public Component {
    REFLECTED(PoseWatcher);

public:
    int Heard = 0;
    /// The objects of every watcher told, in turn.
    static inline std::vector<std::string> Told;

protected:
    // Does not read the pose, since a read would make the next move tell this watcher again.
    void OnPoseChanged() override {
        ++Heard;
        Told.push_back(Self().Name);
    }
};

REFLECT(PoseWatcher, Component);

class SceneObjects : public EngineTest {
protected:
    static constexpr std::string_view Pair =
        "{name: A, components: {Recorder: }, children: {B: {components: {Recorder: }}}}";
};

TEST_F(SceneObjects, ACopyIsCreatedWholeThenEnabledThenStarted) {
    SceneObject& copy = Spawn(Pair);
    // The whole tree is created before any part of it is enabled, so an enable hook can count on
    // its children's create hooks.
    EXPECT_THAT(Recorder::Take(), ElementsAre("A create", "B create", "A enable", "B enable"));
    RunFrames();
    EXPECT_THAT(Recorder::Take(), ElementsAre("A first", "B first", "A update", "B update"));

    const Ref<SceneObject> child = copy.Child(0);
    Destroy(copy);
    // Asking twice must still give one disable and one destroy for each object.
    Destroy(copy);
    // Destroy waits: the tree lives on through the next frame's updates, and the hooks of its end
    // follow them.
    EXPECT_TRUE(child);
    RunFrames();
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("A update", "B update", "A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_FALSE(child);
}

TEST_F(SceneObjects, HooksWaitUnderAnInactiveObject) {
    SceneObject& shelf = Spawn("{active: false}");
    // Under an inactive parent even the create hooks are held back. B's Recorder is disabled as
    // well, so later it is created but not enabled.
    Spawn(Pair, &shelf).Child(0).Require<Recorder>().SetEnabled(false);
    RunFrames();
    EXPECT_THAT(Recorder::Take(), IsEmpty());
    shelf.SetActive(true);
    EXPECT_THAT(Recorder::Take(), ElementsAre("A create", "B create", "A enable"));
}

TEST_F(SceneObjects, AnyHookMayDeactivateOrDestroyItsOwnObject) {
    for (const std::string_view hook : {"create", "enable", "first", "update", "disable", "destroy"}) {
        for (const bool destroy : {false, true}) {
            // Destroying takes the whole tree from its root, while deactivating touches the object
            // whose hook is running.
            Recorder::During = [&](Recorder& recorder, std::string_view running) {
                if (running == hook)
                    destroy ? DestroyNow(recorder.Self().Root()) : recorder.Self().SetActive(false);
            };
            const Ref<SceneObject> object = Spawn(Pair);
            RunFrames(2);
            // Ends the objects that were merely deactivated, so that their creates too can be
            // matched with destroys.
            DestroyNow(object);

            const std::vector<std::string> journal = Recorder::Take();
            for (const std::string name : {"A ", "B "}) {
                // Whichever hook was cut short, an enable must be paired with a disable and a
                // create with a destroy.
                EXPECT_EQ(std::ranges::count(journal, name + "enable"), std::ranges::count(journal, name + "disable"));
                EXPECT_EQ(std::ranges::count(journal, name + "create"), std::ranges::count(journal, name + "destroy"));
            }
        }
    }
}

TEST_F(SceneObjects, AComponentMadeInTheMiddleOfAFrameStartsBeforeItUpdates) {
    Recorder::During = [](Recorder& recorder, std::string_view hook) {
        // The search by name keeps A from making another one in its second update.
        if (recorder.Self().Name == "A" && hook == "update" && !Scene::FindNamed("Late"))
            SpawnWith<Recorder>("Late");
    };
    SpawnWith<Recorder>("A");
    RunFrames(2);
    std::erase_if(Recorder::Journal, [](const std::string& line) { return line.starts_with("A "); });
    // One update in two frames: the newcomer sits out the frame in which it was made.
    EXPECT_THAT(Recorder::Take(), ElementsAre("Late create", "Late enable", "Late first", "Late update"));
}

TEST_F(SceneObjects, ADeadReferenceInAHookIsLoggedAndTheFrameGoesOn) {
    const Ref<SceneObject> gone = SceneObject::Create("Gone");
    DestroyNow(gone);
    Spawn(Pair);
    Recorder::During = [&](Recorder& recorder, std::string_view hook) {
        if (recorder.Self().Name == "A" && hook == "update")
            gone->SetActive(true);
    };
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Recorder on 'A': reached through a reference to a SceneObject")));
    // A's update fails at the dead reference, but B's still runs after it.
    EXPECT_EQ(Recorder::Journal.back(), "B update");
}

TEST_F(SceneObjects, ADeadReferenceKeepsItsIdentityWhenItsPlaceIsReused) {
    const Ref<SceneObject> first = SceneObject::Create("First"), same = first;
    DestroyNow(first);
    // Gives the place of the destroyed object time to be freed, so that the second may take it.
    RunFrames();
    const Ref<SceneObject> second = SceneObject::Create("Second");
    EXPECT_FALSE(first);
    // The dead reference still equals its copy, differs from the newcomer and sorts before it.
    EXPECT_TRUE(first == same && first != second && first < second);
}

TEST_F(SceneObjects, ReparentingKeepsTheWorldOrTheLocalPose) {
    SceneObject& parent = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    SceneObject& child = Spawn("{position: [0, 0, 1]}");

    child.SetParent(&parent);
    EXPECT_LT(Distance(child.Position(), {0, 0, 1}), 1e-5f);
    // Keeping the world pose under a parent of scale 2, turned by 90, takes a local scale of 1/2
    // and a turn of -90, read as 270.
    EXPECT_EQ(child.LocalScale(), Vec3(0.5f));
    EXPECT_NEAR(child.LocalEuler().y, 270, 1e-3f);

    child.SetParent(nullptr);
    // Now the local (0, 0, 1) stays: doubled and turned by 90 it becomes (2, 0, 0), which from the
    // parent at 10 gives 12. The parent's move then adds 1 in height.
    child.SetParent(&parent, Keep::LocalPose);
    parent.Move({0, 1, 0});
    EXPECT_LT(Distance(child.Position(), {12, 1, 0}), 1e-4f);
    // A parent cannot go below its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneObjects, ADeepPoseFollowsEveryMoveAboveItAndItsListenersHearOfEach) {
    SceneObject& root = Spawn("{children: {Mid: {position: [0, 0, 1], children: {Leaf: {position: [1, 0, 0]}}}, "
                              "Plain: {children: {Deeper: {}}}}}");
    SceneObject& mid = *root.FindChild("Mid");
    SceneObject& leaf = *root.FindChild("Mid/Leaf");
    const PoseWatcher& watcher = leaf.Add<PoseWatcher>();
    SceneObject& other = Spawn("{position: [0, 5, 0]}");

    EXPECT_EQ(leaf.Position(), Vec3(1, 0, 1));
    const uint32_t revision = leaf.PoseRevision();
    // Reading the pose again without a move must not change its revision.
    EXPECT_EQ(leaf.PoseRevision(), revision);
    root.SetPosition({10, 0, 0});
    EXPECT_EQ(watcher.Heard, 1);
    EXPECT_EQ(leaf.Position(), Vec3(11, 0, 1));
    EXPECT_NE(leaf.PoseRevision(), revision);

    // Told once until the pose is read again.
    mid.SetLocalPosition({0, 0, 2});
    root.SetPosition({20, 0, 0});
    // Two moves with no read between them add one call, from 1 to 2.
    EXPECT_EQ(watcher.Heard, 2);
    EXPECT_EQ(leaf.Position(), Vec3(21, 0, 2));
    // A move in a neighbouring branch does not concern the leaf.
    root.FindChild("Plain/Deeper")->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(watcher.Heard, 2);

    leaf.SetParent(&other, Keep::LocalPose);
    EXPECT_EQ(leaf.Position(), Vec3(1, 5, 0));
    // Taken after the change of parent, so that whatever this caused is left out of the checks
    // below.
    const int heard = watcher.Heard;
    // The former ancestors move without telling the leaf; a turn of its new parent does tell it.
    root.SetPosition({30, 0, 0});
    mid.SetLocalPosition({0, 0, 3});
    EXPECT_EQ(watcher.Heard, heard);
    other.SetRotation(FromEuler({0, 90, 0}));
    EXPECT_EQ(watcher.Heard, heard + 1);
    EXPECT_LT(Distance(leaf.Position(), other.ToWorld({1, 0, 0})), 1e-6f);

    // Taking the listener away leaves nothing to walk down to.
    DestroyNow(leaf);
    other.Move({1, 0, 0});
    EXPECT_EQ(other.Position(), Vec3(1, 5, 0));
}

// The physics world takes its moved shapes in the order that they are told, so it must be the children's order
// whichever way they came to listen, also after a reorder, and nobody gone or moved away is told.
TEST_F(SceneObjects, ListenersBelowAMovedObjectHearInChildOrder) {
    SceneObject& root = Spawn("{children: {A: {}, Plain: {}, B: {children: {Deep: {}}}}}");
    // Listens before A does, although A is the earlier child, so the order of listening differs
    // from the order expected.
    root.FindChild("B/Deep")->Add<PoseWatcher>();
    root.FindChild("A")->Add<PoseWatcher>();
    SceneObject& late = Spawn("{name: C}");
    late.Add<PoseWatcher>();
    late.SetParent(&root);
    // Everything is read first, since an object that is stale itself has told those below it already.
    const auto moveAndTake = [&] {
        for (SceneObject* watched : {root.FindChild("A"), root.FindChild("B/Deep"), &late})
            if (watched)
                (void)watched->Position();
        PoseWatcher::Told.clear();
        root.Move({1, 0, 0});
        // Hands the names over and leaves the shared list empty.
        return std::exchange(PoseWatcher::Told, {});
    };
    EXPECT_THAT(moveAndTake(), ElementsAre("A", "Deep", "C"));

    late.SetSiblingIndex(0);
    // A lives on as a root of its own, and its watcher must not hear of moves here any more.
    root.FindChild("A")->SetParent(nullptr);
    EXPECT_THAT(moveAndTake(), ElementsAre("C", "Deep"));
    DestroyNow(*root.FindChild("B"));
    EXPECT_THAT(moveAndTake(), ElementsAre("C"));
}

TEST_F(SceneObjects, MessagesReachDisabledComponentsAndNeedNoReceiver) {
    SceneObject& tree = Spawn(Pair);
    tree.Require<Recorder>().SetEnabled(false);
    // Drops the lines from spawning and disabling, so that the messages stand alone.
    Recorder::Take();
    EXPECT_TRUE(tree.Broadcast("Note", "ahoy"));
    // A message that nobody takes gives false and is no error.
    EXPECT_FALSE(tree.Send("Unheard"));
    EXPECT_THAT(Recorder::Take(), ElementsAre("A ahoy", "B ahoy"));
}

// Branches that carry nothing which takes the message are passed over, which must not hide one deep below them, nor
// reach one under an inactive object.
TEST_F(SceneObjects, ABroadcastFindsDeepReceiversAndSkipsInactiveBranches) {
    SceneObject& tree = Spawn("{name: Top, children: {Bare: {children: {Deep: {components: {Recorder: }}}},"
                              " Asleep: {active: false, children: {Hidden: {components: {Recorder: }}}}, Empty: {}}}");
    Recorder::Take();
    EXPECT_TRUE(tree.Broadcast("Note", "ahoy"));
    EXPECT_THAT(Recorder::Take(), ElementsAre("Deep ahoy"));
    // The third child, Empty, has no receiver yet.
    EXPECT_FALSE(tree.Child(2).Broadcast("Note", "ahoy"));

    // Receivers that come later, added deep in the tree or brought in with a branch, are found as well.
    tree.Child(2).Add<Recorder>();
    // Built apart and then moved in with its receiver, below the deepest object.
    SpawnWith<Recorder>("Brought").Self().SetParent(tree.FindChild("Bare/Deep"));
    Recorder::Take();
    EXPECT_TRUE(tree.Broadcast("Note", "ahoy"));
    // In the order of the tree, not of arrival: Empty had its receiver before Brought came, but
    // stands last.
    EXPECT_THAT(Recorder::Take(), ElementsAre("Deep ahoy", "Brought ahoy", "Empty ahoy"));
}

TEST_F(SceneObjects, NoFramesRunOutOfFocusAndQuittingLosesFocusFirst) {
    SpawnWith<Recorder>("A");
    std::vector<std::string> hooks;
    // Set after spawning, so create and enable are not among the hooks noted.
    Recorder::During = [&](Recorder&, std::string_view hook) { hooks.emplace_back(hook); };
    Engine::SetFocus(false);
    // Without focus this frame gives neither a first nor an update, as the list below shows.
    RunFrames();
    Engine::SetFocus(true);
    Engine::Quit();
    EXPECT_THAT(hooks, ElementsAre("blur", "focus", "blur", "quit", "disable", "destroy"));
}

TEST_F(SceneObjects, ABackgroundLoadWaitsForItsActivationAndSparesWhatIsKept) {
    WriteContent("scenes/Next.yaml", "children: {New: {tag: Fresh}}");
    const Ref<SceneObject> old = SceneObject::Create("Old"), kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();

    const std::shared_ptr<SceneLoad> load = Scene::LoadInBackground("Next");
    // Holds the finished load back: progress stops at 0.9, and the old scene stays while nothing
    // of the new one can be found.
    load->AllowActivation = false;
    RunFrames(10);
    EXPECT_TRUE(load->Progress == 0.9f && old && !Scene::FindTagged("Fresh"));

    load->AllowActivation = true;
    // One frame is enough to change scenes. The old object goes and the one marked to be kept
    // stays.
    RunFrames();
    EXPECT_TRUE(load->IsDone && !old && kept && Scene::FindTagged("Fresh"));
    EXPECT_EQ(Scene::Name(), "Next");
}

TEST_F(SceneObjects, ASceneThatTakesOverAtOnceIsBuiltOnlyOnceTheOldOneHasGone) {
    WriteContent("scenes/Next.yaml", "children: {New: {components: {BuildWitness: {}}}}");
    SceneObject::Create("Old").Tag = "Old";
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossScenes();
    // Set to true by hand, so it can turn false only if the witness was built and found nothing
    // tagged Old.
    BuildWitness::SawOld = true;

    const std::shared_ptr<SceneLoad> load = Scene::LoadInBackground("Next");
    RunFrames(5);
    EXPECT_TRUE(load->IsDone && kept && Scene::Find<BuildWitness>());
    EXPECT_FALSE(BuildWitness::SawOld);
}

} // namespace
} // namespace skerrow
