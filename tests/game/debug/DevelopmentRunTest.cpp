/*
 * Checks that the debug tools appear only in a run marked as a development run, and that the
 * console, panel, frame counter and autoplay then work together. One fixture starts the run
 * without the mark and expects no tool; the other sets the mark, begins the run and only then sets
 * sail. Key presses go through the engine's input queue, so the tools are driven as a keyboard
 * would drive them.
 */
#include "game/debug/DevelopmentRun.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/managers/GameManager.h"
#include "game/debug/BrinkoConsoleActions.h"
#include "game/debug/DebugButtons.h"
#include "game/debug/DebugProfile.h"
#include "game/debug/cheats/BrinkoCheats.h"
#include "game/debug/diagnostics/BrinkoNotificationsDebug.h"
#include "game/debug/diagnostics/FPSCounterOurs.h"
#include "game/debug/diagnostics/ShipAutoPlay.h"
#include "platform/DebugConsole.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

// Press and release each get a frame of their own, so that the frame in between sees the key held
// down. One call therefore moves the game on by two physics steps.
void PressKey(Key key) {
    for (const bool down : {true, false}) {
        Input::Post(device::KeyMoved{key, down ? 1.f : 0.f, device::Keyboard});
        Engine::RunFrame(Time::PhysicsStep);
    }
}

// Inactive objects count too: a tool that was made but kept hidden would still be a tool in a
// normal run.
bool HasAnyTool() {
    const auto inactive = Inactive::Include;
    return Scene::Find<DebugButtons>(inactive) || Scene::Find<BrinkoConsoleActions>(inactive) ||
           Scene::Find<DebugProfile>(inactive) || Scene::Find<FPSCounterOurs>(inactive) ||
           Scene::Find<ShipAutoPlay>(inactive) || Scene::Find<DebugConsole>(inactive) ||
           Scene::Find<BrinkoNotificationsDebug>(inactive);
}

class NormalRun : public SeaTest {};

TEST_F(NormalRun, MakesNoToolAtSeaNorInTheMenusAndReadsNoKeyOfThem) {
    DevelopmentRun::Begin();
    RunSeconds(1);
    EXPECT_FALSE(HasAnyTool());
    PressKey(Key::F1);
    EXPECT_FALSE(GameManager::GameIsPaused());
    EXPECT_FALSE(HasAnyTool());
    // The check is repeated after a scene change, since a tool could also be made when the menus
    // load.
    Scene::LoadNow("MainMenu");
    RunSeconds(3);
    EXPECT_FALSE(HasAnyTool());
}

class DevelopmentRunTest : public SeaTest {
protected:
    // The base is told not to launch, because the mark has to be set before the run begins and the
    // run has to begin before the sea is there.
    DevelopmentRunTest() : SeaTest(Launch::Later) {
        BrinkoDebug::IsDevelopmentRun = true;
        DevelopmentRun::Begin();
        SetSail();
        RunFrames(2);
    }
};

TEST_F(DevelopmentRunTest, F1OpensTheConsoleOverAPausedRunAndClosesIt) {
    const Ref<DebugConsole> console = DebugConsole::Instance();
    ASSERT_EQ(console->ShownCaptions().size(), 82u);
    PressKey(Key::F1);
    EXPECT_TRUE(console->IsOpen());
    EXPECT_TRUE(GameManager::GameIsPaused());
    // Opening twice pauses once; one close lets the run go on.
    console->Open();
    console->Close();
    EXPECT_FALSE(GameManager::GameIsPaused());
    EXPECT_FALSE(console->IsOpen());
}

TEST_F(DevelopmentRunTest, TheFilterKeepsTheRowsThatHoldItsText) {
    const Ref<DebugConsole> console = DebugConsole::Instance();
    console->Open();
    auto* filter = console->Self().FindChild("Console/Window/Frame/Body/Filter")->Get<TextField>();
    filter->SetValue("LEVEL2");
    // Case does not matter and the text may stand anywhere in the caption, so the shorter name
    // also brings up the longer one that contains it.
    EXPECT_THAT(console->ShownCaptions(), testing::ElementsAre("Set Level2", "Set Level20"));
    filter->SetValue("");
    EXPECT_EQ(console->ShownCaptions().size(), 82u);
}

TEST_F(DevelopmentRunTest, TheRegistrationShowsTheCounterAndASecondOneHidesIt) {
    EXPECT_TRUE(Scene::Find<FPSCounterOurs>());
    // The start of the run has registered once already and so switched the counter on. Registering
    // toggles it, which is why a second call takes it away.
    Scene::Find<BrinkoConsoleActions>()->RegisterActions();
    RunFrames(1);
    EXPECT_FALSE(Scene::Find<FPSCounterOurs>());
}

TEST_F(DevelopmentRunTest, ThePanelHasAButtonForEachCommandAndTheShipCanSailByItself) {
    const DebugButtons* panel = Scene::Find<DebugButtons>(Inactive::Include);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->table);
    const std::vector<SceneObject*> buttons = panel->table->Cells();
    ASSERT_EQ(buttons.size(), 82u);
    // First and last caption pin the order of the table as well as its ends.
    EXPECT_EQ(buttons.front()->Name, "Spawn Small Mercenary");
    EXPECT_EQ(buttons.back()->Name, "Quality Toggle Fps Counter");
    EXPECT_TRUE(Player().Self().Get<ShipAutoPlay>());
    // The console and the panel each keep instances of their own, so that their hut counts run apart.
    BrinkoCheats::CommandSet* console = Scene::Find<BrinkoConsoleActions>()->Commands();
    ASSERT_TRUE(console && panel->Commands());
    // Addresses are compared, not contents: two fresh instances would look alike.
    EXPECT_NE(&console->Instance<MissionCheats>(), &panel->Commands()->Instance<MissionCheats>());
}

TEST_F(DevelopmentRunTest, VPutsTheShipOnAutoplayWhichHoldsItsLegAndTurnsAwayFromARockAhead) {
    ShipAutoPlay& pilot = Player().Self().Require<ShipAutoPlay>();
    PressKey(Key::V);
    ASSERT_TRUE(pilot.AutoPlay);
    // A straight leg on open water keeps the heading.
    pilot.AutoPlayDirection = 0;
    // A timer this long cannot run out within the frames below, so no new leg is drawn while the
    // heading is measured.
    pilot.CurrentAutoPlayTimer = 100;
    const Vec3 heading = Player().Self().Forward();
    RunFrames(10);
    // The dot product of two unit directions is the cosine of the angle between them: 0.9999
    // allows about 0.8 degrees of turn. The 0.999 further down asks for more than about 2.6
    // degrees.
    EXPECT_GT(Dot(Player().Self().Forward(), heading), 0.9999f);
    // A wall across the bow turns her, whatever the leg says.
    SceneObject& wall = Spawn("{layer: StaticObstacles, components: {BoxCollider: {Size: [8, 2, 1]}}}");
    // The wall takes the ship's own rotation, so its 8-unit side lies across the bow, 3 units
    // ahead.
    wall.SetPose(Player().Self().Position() + 3.f * heading, Player().Self().Rotation());
    RunFrames(10);
    EXPECT_LT(Dot(Player().Self().Forward(), heading), 0.999f);
    PressKey(Key::V);
    EXPECT_FALSE(pilot.AutoPlay);
}

// A caption that needed shrinking would fall under the size set for it; wrapped at that size, it fits its button.
TEST_F(DevelopmentRunTest, EveryCaptionOnThePanelFitsItsButtonAtItsOwnSize) {
    DebugButtons* panel = Scene::Find<DebugButtons>(Inactive::Include);
    ASSERT_TRUE(panel);
    // The panel is shown and given two frames first, since the captions need a layout before their
    // boxes can be measured.
    panel->ToggelButtonsActive();
    RunFrames(2);
    SceneObject& measure = Spawn("{base: UI/Kit/Screen, children: {Text: {components: {Label: {Style: Button}}}}}");
    Label& probe = measure.FindChild("Text")->Require<Label>();
    for (SceneObject* button : panel->table->Cells()) {
        Label& caption = *button->GetInChildren<Label>();
        SCOPED_TRACE(caption.Text);
        EXPECT_GE(caption.FontSize, 26);
        const Vec2 box = caption.LocalRect().Size();
        probe.FontSize = caption.FontSize;
        // The probe gets the caption's width and no height of its own, so its rendered height is
        // what the wrapped text really needs. That is then held against the height of the
        // caption's box.
        probe.Fit = TextFit::GrowHeight;
        probe.Size = Vec2(box.x, 0);
        probe.Text = caption.Text;
        EXPECT_LE(probe.RenderedSize().y, box.y);
        EXPECT_LE(probe.RenderedSize().x, box.x);
    }
}

} // namespace
} // namespace skerrow
