/*
 * Tests moving the focus and stepping by keys and gamepad. The fixture lays out three buttons
 * whose angles to each other decide where the focus goes, and Press plays a full key push. The
 * consent screen and the scroll helper are spawned by their own tests, and the last test checks
 * the stick's threshold as a plain function without a scene.
 */
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/hud/controller/UIControllerScroll.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

/// Three buttons of one screen, in interface units from the middle of the screen.
class ControllerTest : public EngineTest {
protected:
    ControllerTest() {
        std::string buttons;
        // The name is compared as a string_view, by its text and not its pointer, so First comes
        // out true for A alone.
        for (const auto& [name, x, y] : {std::tuple{"A", 0, 0}, {"B", 300, 200}, {"C", 100, 320}})
            buttons += fmt::format("{}: {{position: [{}, {}, 0], components: {{Widget: {{Size: 100}}, Button: {{}}, "
                                   "UIBrinkoKeyNavigation: {{First: {}}}}}}},",
                                   name, x, y, name == std::string_view("A"));
        Spawn(fmt::format("{{base: UI/Kit/Screen, children: {{{}}}}}", buttons));
        RunFrames(2);
    }

    static void Press(Key key) {
        // Push and release come in separate frames, so two calls in a row count as two pushes.
        for (float amount : {1.f, 0.f}) {
            Input::Post(device::KeyMoved{key, amount});
            RunFrames();
        }
    }
    static std::string Focused() { return UiInput::Focused() ? UiInput::Focused()->Name : "none"; }
};

TEST_F(ControllerTest, TheFocusLooksAlongANarrowConeAndOtherwiseGoesBackToTheScreensFirstControl) {
    ASSERT_EQ(Focused(), "A");
    Press(Key::Right);
    EXPECT_EQ(Focused(), "B") << "a third of the way up is still to the right";
    // From B, C lies 200 left and 120 up, about 59 degrees off straight up. That is outside the
    // cone, so the focus falls back to A, the control marked First.
    Press(Key::Up);
    EXPECT_EQ(Focused(), "A") << "C lies too far to the left of straight up from B";
    // From A, C lies 100 right and 320 up, about 17 degrees off, and is found.
    Press(Key::Up);
    EXPECT_EQ(Focused(), "C");
}

TEST_F(ControllerTest, TheConsentScreensChoiceMovesOneStepAPushAndSwells) {
    Spawn("{base: UI/Kit/Screen, children: {"
          "Top: {position: [-600, 300, 0], components: {Widget: {Size: 100}, Button: {}, Navigable: {}}},"
          "Middle: {position: [-600, 150, 0], components: {Widget: {Size: 100}, Button: {}, Navigable: {}}},"
          "Bottom: {position: [-600, 0, 0], components: {Widget: {Size: 100}, Button: {}, Navigable: {}}},"
          "Chooser: {components: {ConsentInput: {FirstSelected: ../Top}}}}}");
    Input::Post(device::GamepadConnected{1, "Pad"});
    RunFrames(2);
    ASSERT_EQ(Focused(), "Top");
    Press(Key::DpadDown);
    EXPECT_EQ(Focused(), "Middle");
    // The chosen button swells to 1.05 and the one left behind returns to 1, so a single button
    // stands out.
    EXPECT_FLOAT_EQ(Scene::FindNamed("Middle")->LocalScale().x, 1.05f);
    EXPECT_FLOAT_EQ(Scene::FindNamed("Top")->LocalScale().x, 1);

    // W steers the ship but moves no focus: here it moves the choice by itself.
    RunSeconds(0.3f);
    Press(Key::W);
    EXPECT_EQ(Focused(), "Top");
    EXPECT_FLOAT_EQ(Scene::FindNamed("Middle")->LocalScale().x, 1);
}

TEST_F(ControllerTest, AHeldStickStepsAgainEveryFifthOfASecondOnEachAxisByItself) {
    int across = 0;
    int along = 0;
    auto& scroll = Spawn("{components: {UIControllerScroll: {AlwaysDetectInput: true}}}").Require<UIControllerScroll>();
    scroll.OnScrollHorizontal.Add(Owner(), [&](int step) { across += step; });
    scroll.OnScrollVertical.Add(Owner(), [&](int step) { along += step; });

    Input::Post(device::KeyMoved{Key::RightStickRight, 1, 0});
    RunFrames();
    EXPECT_EQ(across, 1);
    RunSeconds(0.1f);
    Input::Post(device::KeyMoved{Key::RightStickDown, 1, 0});
    RunFrames();
    EXPECT_EQ(across, 1) << "still within the fifth of a second";
    EXPECT_EQ(along, -1) << "the other axis has its own lock";
    // The horizontal push is now 0.25 seconds old, past the fifth of a second, and steps again.
    // The vertical one is 0.15 seconds old and still waits.
    RunSeconds(0.15f);
    EXPECT_EQ(across, 2);
    EXPECT_EQ(along, -1);
}

TEST(ControllerScroll, APushMustGoPastHalfWayToCount) {
    // The threshold itself does not count: 0.5 gives no step while 0.51 gives one, and the same
    // holds to the other side.
    for (const auto& [axis, step] : {std::pair{0.5f, 0}, {0.51f, 1}, {-0.5f, 0}, {-0.51f, -1}, {0.f, 0}, {1.f, 1}})
        EXPECT_EQ(UIControllerScroll::StepOf(axis), step) << axis;
}

} // namespace
} // namespace skerrow
