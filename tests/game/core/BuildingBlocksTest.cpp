/*
 * Tests small parts that other game code is built from: the state machine, weighted draws, the sea
 * grid, timed behaviours, a following collider and a camera that fits a menu row. The state
 * machine tests work through a diary: states append to one string owned by the machine, and the
 * finished string shows the order of entries, ticks and exits. The remaining tests spawn small
 * scenes from text and look at them after some frames.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/data/RandomFromCurve.h"
#include "game/core/data/SeaGrid.h"
#include "game/core/data/StateMachine.h"
#include "tests/support/PoolsTest.h"
#include "tests/support/TargetDummy.h"

namespace skerrow {
namespace {

/// Writes its name and what happens to it into a diary.
class DiaryState : public State {
public:
    DiaryState(std::string name, std::string& diary) : Name(std::move(name)), Diary(diary) {}

    std::function<void()> OnFirstStep = [] {};

    void Enter() override { Diary += "+" + Name; }
    void Exit() override { Diary += "-" + Name; }
    Routine Tick() override {
        // OnFirstStep runs once, before the first entry of the name, and the wait sits in the
        // loop's step, so the name is written once at the start and once per frame after that.
        for (OnFirstStep();; co_await NextFrame())
            Diary += Name;
    }

private:
    void SwitchToNextState() override {}

    std::string Name;
    // The diary belongs to the machine, so a state must not be ticked or left after its machine is
    // gone.
    std::string& Diary;
};

class DiaryMachine : public StateMachine<DiaryState> {
    REFLECTED(DiaryMachine);

public:
    std::string Diary;

    auto Make(std::string name) { return std::make_shared<DiaryState>(std::move(name), Diary); }

protected:
    void Initialize() override { Diary += "!"; }
};

REFLECT(DiaryMachine, Component);

using BuildingBlocks = PoolsTest;

TEST_F(BuildingBlocks, AMachineTicksOnlyItsCurrentStateEvenWhileInactive) {
    auto& machine = SpawnWith<DiaryMachine>();
    machine.SwitchState(machine.Make("a"));
    machine.SwitchState(machine.Make("b"));
    machine.Self().SetActive(false);
    RunFrames(2);
    machine.SwitchState(nullptr);
    RunFrames(2);
    // Each switch runs the new state's first step at once, which gives "a" right after "+a". State
    // b writes one at its switch and one in each of the two inactive frames, three in all, and
    // nothing follows "-b" once the state is null.
    EXPECT_EQ(machine.Diary, "!+aa-a+bbbb-b");
}

TEST_F(BuildingBlocks, AStateThatSwitchesInItsFirstStepLeavesNoStrayTick) {
    auto& machine = SpawnWith<DiaryMachine>();
    // Keeping a pointer here makes sure the state outlives its own first step, in which the
    // machine moves on from it.
    const auto passing = machine.Make("a");
    passing->OnFirstStep = [&] { machine.SwitchState(machine.Make("b")); };
    machine.SwitchState(passing);
    // What was written during the switch itself is dropped, so the diary holds just the frames
    // that follow: one tick of b, then none after StopTick. A tick left over from a would add its
    // letter.
    machine.Diary.clear();
    RunFrames();
    machine.StopTick();
    RunFrames();
    EXPECT_EQ(machine.Diary, "b");
}

TEST_F(BuildingBlocks, ADrawTakesTheHighestThresholdBelowItOrElseTheLastWritten) {
    using enum E_ITEM_RARITY;
    auto& draw = BuildAsset<RandomRarityFromCurve>(
        "CurveLookups: [[LEGENDARY, 0.95], [RARE, 0.8], [UNCOMMON, 0.5], [COMMON, 0]]");
    for (const E_ITEM_RARITY atZero : {COMMON, LEGENDARY}) {
        // A threshold must lie strictly below the value, so 0.95 gives RARE, not LEGENDARY.
        // Nothing lies below 0, so it takes the last entry written: COMMON at first, and LEGENDARY
        // after the list is reversed. The other results must not depend on the order.
        for (const auto& [value, rarity] : {std::pair{0.96f, LEGENDARY}, {0.95f, RARE}, {0.3f, COMMON}, {0, atZero}})
            EXPECT_EQ(draw.GetRarity(value), rarity) << value;
        std::ranges::reverse(draw.CurveLookups);
    }
}

TEST_F(BuildingBlocks, AGridIgnoresWhatLiesOutsideIt) {
    SeaPlane::Grid grid(3, 2, 10, {100, 0, 50});
    int changes = 0;
    grid.OnGridValueChanged.Add(Owner(), [&] { ++changes; });
    // Cells are 10 wide from the corner at (100, 50), so x = 125 falls in column 2 and z = 59 in
    // row 0; the height plays no part.
    grid.SetValue({125, 7, 59}, 4);
    // One unit left of the grid gives -0.1 cells, which must round down to -1. Cut off towards
    // zero it would land in column 0 and count as a change.
    grid.SetValue({99, 0, 55}, 5);
    // Columns run from 0 to 2, so 3 is the first one outside.
    grid.SetValue(3, 0, 6);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(grid.GetValue(2, 0), 4);
    EXPECT_EQ(grid.GetValue(0, 2), 0);
    EXPECT_EQ(grid.GetWorldPosition(2, 1), Vec3(120, 0, 60));
}

TEST_F(BuildingBlocks, LifetimesAndGrowthStandStillWhilePaused) {
    // Both objects are held by Ref, which tests false once its object is destroyed.
    const Ref<SceneObject> debris = Spawn("components: {DestroyAfterDelay: {DelayTimer: 1}, ScaleOverTime: {}}");
    const Ref<SceneObject> summon = Spawn("components: {KillDamageableAfterDelay: {DelayTimer: 1}, TargetDummy: {}}");
    bool wasKilled = false;
    summon->Require<TargetDummy>().OnKill().Add(Owner(), [&] { wasKilled = true; });

    RunSeconds(0.5f);
    GameManager::TogglePause(true);
    // The pause alone is longer than the one-second timers, so a timer that counted through it
    // would have run out here. Afterwards 0.5 + 0.6 s of play complete the second.
    RunSeconds(2);
    ASSERT_TRUE(debris);
    EXPECT_NEAR(debris->LocalScale().x, 0.625f, 0.03f);
    EXPECT_FALSE(wasKilled);

    GameManager::TogglePause(false);
    RunSeconds(0.6f);
    EXPECT_TRUE(wasKilled);
    EXPECT_FALSE(debris || summon);
}

TEST_F(BuildingBlocks, AProxyKeepsToItsObjectWithoutTouchingIt) {
    const SceneObject& root = Spawn(R"(
children:
  Head: {position: [3, 1, 0], components: {SphereCollider: {}}}
  Proxy:
    components:
      Body: {IsKinematic: true}
      SphereCollider: {}
      BrinkoRigidbodyFollowComponent: {FollowTransform: ../Head}
)");
    RunFrames();
    // The proxy was given no position of its own, so this one comes from following the head. The
    // two colliders now overlap, which is why they have to ignore each other.
    EXPECT_EQ(root.Child(1).Position(), Vec3(3, 1, 0));
    EXPECT_TRUE(root.Child(1).Require<Collider>().IsIgnoring(root.Child(0).Require<Collider>()));
}

TEST_F(BuildingBlocks, AMenuCameraBacksOffUntilTheRowFitsOrGivesUp) {
    // Builds a row of three cells and a camera that is to fit it, and runs a frame so that the
    // fitting has been done when the menu is returned.
    const auto fit = [](bool orthographic) -> const SceneObject& {
        const SceneObject& menu = Spawn(fmt::format(R"(
children:
  Row: {{components: {{Grid: {{CellWidth: 200}}}}, children: {{A: {{}}, B: {{}}, C: {{}}}}}}
  Eye: {{components: {{Camera: {{Orthographic: {}}}, AdjustCameraToFit: {{Target: ../Row}}}}}}
)",
                                                    orthographic));
        RunFrames();
        return menu;
    };
    const SceneObject& menu = fit(false);
    // Viewport x runs from 0 at the left edge to 1 at the right, so the first cell's centre must
    // end up a little inside the picture, neither cut off nor far from the edge.
    const float left = menu.Child(1).Require<Camera>().WorldToViewport(menu.Child(0).Child(0).Position()).x;
    EXPECT_GT(left, 0.15f);
    EXPECT_LT(left, 0.19f);

    fit(true);
    // Backing off does not make things smaller in an orthographic view, so the fitting has to stop
    // by itself and report a single error instead of looping for ever.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
} // namespace skerrow
