/*
 * Plays the part of the user: pointer, key and text events are posted to Input, frames are run,
 * and the tests read the outcome from clicks, places, focus and drag state. Show spawns a screen
 * and hooks its buttons; Send runs frames after an event, so that its effect can be checked on the
 * next line. Screens pile up: a second Show leaves the first standing beneath, which the tests of
 * blocking and shortcuts rely on. Clicks is not emptied within a test, so expectations count from
 * its start.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/interaction/Draggable.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "engine/ui/layout/Carousel.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Places are interface units from the middle of the screen.
class Controls : public EngineTest {
protected:
    /// Shows a new screen with these children, and notes every click on its buttons.
    SceneObject& Show(std::string_view children) {
        // The doubled braces are literal ones of the format string. Braces inside the children
        // pass through untouched, since an argument is not parsed again.
        SceneObject& screen = Spawn(fmt::format("{{base: UI/Kit/Screen, children: {{{}}}}}", children));
        for (Button* button : screen.GetAllInChildren<Button>(Inactive::Include))
            button->Clicked.Add(Owner(), [this] { Clicks.push_back(Button::Current()->Self().Name); });
        RunFrames(2);
        return screen;
    }

    // Searches hidden objects too and dereferences the result, so the name must exist in the
    // scene.
    static SceneObject& Named(std::string_view name) { return *Scene::FindNamed(name, Inactive::Include); }
    static Vec2 PlaceOf(std::string_view name) { return glm::round(Named(name).Position()); }
    // The screen's height counts as 1080 units. At 1280 by 720 a unit is two thirds of a pixel, so
    // {30, 0} becomes pixel (660, 360).
    static Vec2 Pixels(Vec2 place) { return Screen::Size() / 2.f + place * Screen::Size().y / 1080.f; }

    static void Send(DeviceEvent event) {
        Input::Post(std::move(event));
        RunFrames();
    }
    static void Down(Vec2 place) { Send(device::PointerDown{LeftMouse, Pixels(place)}); }
    static void Move(Vec2 place) { Send(device::PointerMoved{LeftMouse, Pixels(place)}); }
    // Releases wherever the pointer was left, so a press may be moved before it ends.
    static void Up() { Send(device::PointerUp{LeftMouse, Input::PointerPosition()}); }
    static void Click(Vec2 place) {
        Down(place);
        Up();
    }
    /// Leaves the button down.
    static void Pull(Vec2 from, Vec2 to) {
        Down(from);
        // Moves in four steps with frames between them, so the drag has a path and a speed instead
        // of one jump.
        for (float share : {0.25f, 0.5f, 0.75f, 1.f})
            Move(Lerp(from, to, share));
    }
    // The stillness before the release takes the speed out of the drag, and the two seconds after
    // it let things settle. A test that wants a flick calls Pull and then Up at once.
    static void DragAndRest(Vec2 from, Vec2 to) {
        Pull(from, to);
        RunSeconds(0.5f);
        Up();
        RunSeconds(2);
    }
    static void Press(Key key) {
        Send(device::KeyMoved{key, 1});
        Send(device::KeyMoved{key, 0});
    }

    static std::string Knob(std::string_view name, Vec2 place, std::string_view more = "") {
        return fmt::format(
            "{}: {{position: [{}, {}, 0], components: {{Widget: {{Size: 100}}, Button: {{}}, Navigable: {{}}, {}}}}},",
            name, place.x, place.y, more);
    }
    /// Five buttons, 200 apart, behind a 300 by 300 view.
    static std::string List(std::string_view view, std::string_view content) {
        // The rows are all given the same place; it is the Grid passed in the content that spreads
        // them.
        std::string rows;
        for (char name : std::string_view("ABCDE"))
            rows += Knob({&name, 1}, {});
        return fmt::format("View: {{components: {{Panel: {{Size: 300, Clip: Box}}, ScrollView: {{{}}}}}, "
                           "children: {{Content: {{components: {{{}}}, children: {{{}}}}}}}}},",
                           view, content, rows);
    }

    static constexpr std::string_view Blocker = "Blocker: {components: {Widget: {Anchor: fill}, HitBox: {}}},";
    std::vector<std::string> Clicks;
};

TEST_F(Controls, ACoveredButtonGetsNoClick) {
    Show(Knob("Deep", {0, 0}) + Knob("Over", {60, 0}));
    // Deep spans -50 to 50 and Over 10 to 110, so 30 lies on both and -30 on Deep alone.
    Click({30, 0});
    Click({-30, 0});
    EXPECT_THAT(Clicks, ElementsAre("Over", "Deep"));

    SceneObject& window = Show(Blocker);
    Click({-30, 0});
    EXPECT_EQ(Clicks.size(), 2u);
    // A hidden blocker no longer takes the click, which reaches Deep on the older screen.
    window.SetActive(false);
    Click({-30, 0});
    EXPECT_EQ(Clicks.size(), 3u);
}

// The perspective layer is drawn after the flat one, and in it what comes later in the tree is drawn later: a click
// goes to what is drawn on top, whatever the depth that a flat widget is given.
TEST_F(Controls, AClickGoesToWhatIsDrawnOnTopAcrossTheLayers) {
    Show("Flat: {components: {Widget: {Size: 100, Depth: 50}, Button: {}}},"
         "Card: {layer: UI_3D, position: [60, 0, 0], components: {Widget: {Size: 100}, Button: {}}},"
         "Strip: {layer: UI_3D, position: [120, 0, 0], components: {Widget: {Size: 100}, Button: {}}},");
    for (Vec2 place : {Vec2(30, 0), Vec2(90, 0), Vec2(-30, 0)})
        Click(place);
    EXPECT_THAT(Clicks, ElementsAre("Card", "Strip", "Flat"));
}

// The Disabled state is only a look, so the first click still counts. Switching the button off
// stops its clicks, yet its hit box goes on covering Under, so the second click is lost. Only
// without the hit box does the third reach Under.
TEST_F(Controls, AButtonsFlagLookAndHitBoxAreSeparate) {
    Show(Knob("Under", {}) + Knob("Top", {}));
    Button& top = Named("Top").Require<Button>();
    top.SetState(ButtonState::Disabled);
    Click({});
    EXPECT_EQ(top.State(), ButtonState::Disabled);
    top.SetEnabled(false);
    Click({});
    top.Self().Require<HitBox>().SetEnabled(false);
    Click({});
    EXPECT_THAT(Clicks, ElementsAre("Top", "Under"));
}

TEST_F(Controls, APressThatIsCutShortIsReleasedWithoutAClick) {
    Show(Knob("Turn", {}));
    const Button& button = Named("Turn").Require<Button>();
    // The order matters: the last interruption leaves IgnoreAll set, and no later press would take
    // hold.
    const std::function<void()> interruptions[] = {[] { Send(device::FocusLost{}); }, [] { Move({300, 0}), Up(); },
                                                   [] { UiInput::IgnoreAll = true, RunFrames(); }};
    for (const auto& interrupt : interruptions) {
        Down({});
        EXPECT_EQ(button.State(), ButtonState::Pressed);
        interrupt();
        EXPECT_NE(button.State(), ButtonState::Pressed);
        Up();
    }
    Click({});
    EXPECT_THAT(Clicks, IsEmpty());

    // A change of scene lifts IgnoreAll, so one scene cannot leave the next without input.
    Scene::OnChanging.Raise();
    EXPECT_FALSE(UiInput::IgnoreAll);
}

TEST_F(Controls, AButtonMayDestroyItsScreen) {
    SceneObject& screen = Show(Knob("Close", {}));
    Named("Close").Require<Button>().Clicked.Add(Owner(), [&] { DestroyNow(screen); });
    Click({});
    Press(Key::Enter);
    EXPECT_THAT(Clicks, ElementsAre("Close"));
}

TEST_F(Controls, ACloneTakesOverTheDragAndIsDroppedOnWhatLiesUnderneath) {
    Show(Knob("Slot", {400, 0}) + Knob("Card", {}, "Draggable: {cloneOnDrag: true}"));
    Pull({}, {400, 0});
    ASSERT_EQ(Draggable::draggedItems.size(), 1u);
    // A Ref turns false once its object is destroyed, which is how the end of the clone is seen
    // after the release.
    const Ref<SceneObject> clone = Draggable::draggedItems[0]->Self();
    EXPECT_NEAR(clone->Position().x, 400, 1);
    EXPECT_EQ(UiInput::Current().Dragged, clone);
    EXPECT_EQ(UiInput::Current().Over, &Named("Slot"));
    EXPECT_EQ(PlaceOf("Card"), Vec2(0));
    EXPECT_EQ(Named("Card").Require<Button>().State(), ButtonState::Normal);

    Up();
    EXPECT_FALSE(clone);
    EXPECT_THAT(Draggable::draggedItems, IsEmpty());
    EXPECT_THAT(Clicks, IsEmpty());
}

TEST_F(Controls, AnItemStaysInAContainerAndOtherwiseGoesHome) {
    Show(Knob("Box", {400, 0}, "DropContainer: {}") + Knob("Item", {}, "Draggable: {}"));
    DragAndRest({}, {-400, 0});
    EXPECT_EQ(PlaceOf("Item"), Vec2(0));

    // Losing the focus ends the drag at once, so the release over Box no longer drops the item
    // there.
    Pull({}, {400, 0});
    Engine::SetFocus(false);
    Engine::SetFocus(true);
    Up();
    EXPECT_EQ(PlaceOf("Item"), Vec2(0));

    DragAndRest({}, {400, 0});
    EXPECT_EQ(Named("Item").Parent(), &Named("Box"));
}

TEST_F(Controls, ADragEndsWithItsScreen) {
    SceneObject& screen =
        Show("Shelf: {components: {Widget: {}}, children: {" + Knob("Item", {}, "Draggable: {}") + "}}");
    Pull({}, {400, 0});
    screen.SetActive(false);
    Up();
    screen.SetActive(true);
    EXPECT_EQ(Named("Item").Parent(), &Named("Shelf"));

    // This second pull starts from the middle, so it also needs the item to be back in its place.
    Pull({}, {400, 0});
    EXPECT_EQ(PlaceOf("Item"), Vec2(400, 0));
    DestroyNow(screen);
    Move({});
    Up();
    EXPECT_THAT(Draggable::draggedItems, IsEmpty());
}

TEST_F(Controls, AListScrollsByItsRowsAndStaysWithinBounds) {
    Show(List("Align: Top", "Grid: {Columns: 1}"));
    EXPECT_EQ(PlaceOf("A"), Vec2(0, 100));
    // Row C lies at -300, but the view ends at -150, so the clipped button must not be hit.
    Click({0, -300});
    DragAndRest({0, -100}, {0, 50});
    EXPECT_EQ(PlaceOf("A"), Vec2(0, 250));
    EXPECT_THAT(Clicks, IsEmpty());

    // The rows take up 900 units in a view of 300, which leaves 600 to scroll. With 150 already
    // used, another 600 runs past the end, and the list comes back to rest with E at the bottom
    // edge.
    Pull({0, -100}, {0, 500});
    Up();
    RunSeconds(2);
    EXPECT_EQ(PlaceOf("E"), Vec2(0, -100));

    Move({});
    Send(device::WheelTurned{50});
    RunSeconds(2);
    EXPECT_EQ(PlaceOf("A"), Vec2(0, 100));
}

TEST_F(Controls, ADragMovesTheNestedViewThatGoesItsWay) {
    Show("Page: {components: {Panel: {Size: 400, Clip: Box}, ScrollView: {Align: Center}}, children: {Sheet: "
         "{components: {Widget: {Size: [400, 900]}}, children: {" +
         List("Movement: Horizontal, Align: Center", "Grid: {}") + "}}}}");
    // Mostly sideways, so the inner list takes the whole drag and the 20 upwards are dropped. The
    // next drag is mostly upwards and moves the page alone.
    DragAndRest({}, {-100, 20});
    EXPECT_EQ(PlaceOf("C"), Vec2(-100, 0));
    DragAndRest({-100, 0}, {-80, 100});
    EXPECT_EQ(PlaceOf("C"), Vec2(-100, 100));
}

TEST_F(Controls, ACarouselSettlesOnTheNearestChildOrWhereAFlickCarriesIt) {
    Show(List("Movement: Horizontal", "Grid: {}, Carousel: {}"));
    Carousel& carousel = Named("Content").Require<Carousel>();
    int arrivals = 0;
    carousel.onFinished = {Owner(), [&] { ++arrivals; }};
    // B starts at -200 and C at 0. After 130 to the right they stand at -70 and 130, so B is
    // nearer.
    DragAndRest({}, {130, 0});
    EXPECT_EQ(carousel.centeredObject(), &Named("B"));
    EXPECT_EQ(PlaceOf("B"), Vec2(0));
    EXPECT_EQ(arrivals, 1);

    // Released without a rest. B at -80 is still nearer than C at 120, so only the flick can bring
    // C to the middle.
    Pull({}, {-80, 0});
    Up();
    EXPECT_EQ(carousel.centeredObject(), &Named("C"));
}

TEST_F(Controls, ATableFitsItsCellsAndClosesGapsByItself) {
    Show("Rows: {components: {Table: {Columns: 2, Spacing: 10, Pivot: TopLeft, CellAlign: TopLeft}}, children: {"
         "A: {components: {Widget: {Size: [100, 40]}}}, B: {components: {Widget: {Size: [60, 80], Pivot: TopLeft}}},"
         "C: {components: {Widget: {Size: [200, 20]}}}}}");
    // The first column is as wide as C, 200, and the first row as high as B, 80. B therefore
    // starts at 200 + 10, and C, placed by its middle, lies 80 + 10 + 10 down.
    EXPECT_EQ(PlaceOf("A"), Vec2(50, -20));
    EXPECT_EQ(PlaceOf("B"), Vec2(210, 0));
    EXPECT_EQ(PlaceOf("C"), Vec2(100, -100));
    Destroy(Named("B"));
    RunFrames();
    // C has moved up beside A: 100 + 10 + half of its own 200 gives 210.
    EXPECT_EQ(PlaceOf("C"), Vec2(210, -10));
}

TEST_F(Controls, ArrowsGoToTheNearestOrTheNamedNeighbourAndNeverBehindABlocker) {
    Show(Knob("Behind", {150, 0}));
    Show(std::string(Blocker) + Knob("Start", {}) + Knob("Far", {600, 0}) + Knob("Near", {300, 40}) +
         "Low: {position: [300, -300, 0], components: {Widget: {Size: 100}, Button: {}, Navigable: {Left: ../Far}}}");
    // The first arrow finds no focus and lands on Start. Right skips Behind, which is nearer but
    // under the blocker. Left from Low follows the named neighbour to Far, although that lies to
    // the right, and the last Right finds nothing and stays.
    for (Key arrow : {Key::Down, Key::Right, Key::Down, Key::Left, Key::Right}) {
        Press(arrow);
        Press(Key::Enter);
    }
    EXPECT_THAT(Clicks, ElementsAre("Start", "Near", "Low", "Far", "Far"));
}

TEST_F(Controls, EachMoveOfTheFocusIsToldOnceByKeysMouseOrHand) {
    Show(Knob("A", {}) + Knob("B", {200, 0}) + Knob("C", {400, 0}));
    std::vector<std::string> told;
    UiInput::OnFocusChanged.Add(Owner(), [&](SceneObject* focus) { told.push_back(focus ? focus->Name : "none"); });
    UiInput::SetHovered(&Named("A"));
    UiInput::SetHovered(&Named("A"));
    Press(Key::Right);
    Move({400, 0});
    RunFrames(2);
    UiInput::SetHovered(nullptr);
    EXPECT_THAT(told, ElementsAre("A", "B", "C", "none"));
}

TEST_F(Controls, TheFocusBringsARowIntoView) {
    Show(List("Align: Top", "Grid: {Columns: 1}"));
    // The first press only puts the focus on A; the other four walk down to E.
    for (int i = 0; i < 5; ++i)
        Press(Key::Down);
    RunSeconds(1);
    EXPECT_EQ(UiInput::Focused(), &Named("E"));
    EXPECT_EQ(PlaceOf("E"), Vec2(0, -100));
}

TEST_F(Controls, SecondaryControlsLeaveTheKeysToTheGameUntilAMenuOpens) {
    Show(Knob("Slot", {}, "SecondaryControls: {}") + Knob("Ability", {200, 0}, "SecondaryControls: {}"));
    UiInput::SetHovered(&Named("Slot"));
    // Posted without running a frame, so that both keys arrive together and can be checked after
    // the same Send.
    Input::Post(device::KeyMoved{Key::E, 1});
    Send(device::KeyMoved{Key::Right, 1});
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    EXPECT_TRUE(Input::Pressed("Interact"));
    // Lets go of the held keys, so that Right counts as a new press below.
    Send(device::FocusLost{});

    Show(Knob("Menu", {0, 400}));
    Send(device::KeyMoved{Key::Right, 1});
    EXPECT_EQ(UiInput::Focused(), &Named("Ability"));
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(Controls, TheKeyThatClosesAScreenDoesNothingElse) {
    Show(Knob("Lower", {200, 0}, "Shortcut: {Actions: [Cancel]}"));
    Show(Knob("Upper", {}, "Shortcut: {Actions: [Cancel]}"));
    // Shortcuts must work while the game's time stands still.
    Time::SetScale(0);
    Send(device::KeyMoved{Key::Escape, 1});
    EXPECT_FALSE(Input::Pressed("Toggle Pause"));
    EXPECT_THAT(Clicks, ElementsAre("Upper"));
}

TEST_F(Controls, OneToggleOfAGroupStaysOn) {
    Show(Knob("A", {}, "Toggle: {Group: 1, Value: true}") + Knob("B", {200, 0}, "Toggle: {Group: 1}"));
    std::vector<std::string> changes;
    for (Toggle* toggle : Scene::FindAll<Toggle>())
        toggle->OnChange.Add(Owner(),
                             [&](bool on) { changes.push_back(Toggle::Current()->Self().Name + (on ? "+" : "-")); });
    Click({200, 0});
    // A second click on the toggle that is on changes nothing and tells nobody. SetSilently then
    // turns B off, again without a report.
    Click({200, 0});
    Named("A").Require<Toggle>().SetSilently(true);
    EXPECT_THAT(changes, ElementsAre("A-", "B+"));
    EXPECT_FALSE(Named("B").Require<Toggle>().IsOn());
}

TEST_F(Controls, ATextFieldEditsByCharacterAndKeepsKeysFromTheGame) {
    Show(Knob("Name", {}, "TextField: {Value: Proposed, MaxLength: 5}"));
    TextField& field = Named("Name").Require<TextField>();
    std::string submitted;
    field.OnSubmit.Add(Owner(), [&] { submitted = field.GetValue(); });
    Click({});
    Send(device::KeyMoved{Key::M, 1});
    EXPECT_FALSE(Input::Pressed("Toggle Map"));
    // Typing replaces the proposed value. The angle brackets and the invalid byte are dropped, and
    // the limit of five counts characters, not bytes: ø takes two. The hex escape ends at the s,
    // which is no hex digit.
    Send(device::TextTyped{"M<ø>we\xFFs and more"});
    EXPECT_EQ(field.GetValue(), "Møwes");

    // The caret goes behind the ø, Backspace removes it, and Delete removes the w after it,
    // leaving Mes.
    for (Key key : {Key::Home, Key::Right, Key::Right, Key::Backspace, Key::Delete, Key::Enter})
        Press(key);
    EXPECT_EQ(submitted, "Mes");
    EXPECT_FALSE(Input::IsTextEntry());
}

TEST_F(Controls, AClickInAFieldBeingTypedInKeepsWhatWasTyped) {
    Show(Knob("Name", {}, "TextField: {Value: Proposed}"));
    TextField& field = Named("Name").Require<TextField>();
    Click({});
    Send(device::TextTyped{"An"});
    // Only the click that starts the editing lets typing replace the value; this one must not, or
    // the result would be "ne".
    Click({});
    Send(device::TextTyped{"ne"});
    EXPECT_EQ(field.GetValue(), "Anne");
    EXPECT_TRUE(field.IsEditing());
}

} // namespace
} // namespace skerrow
