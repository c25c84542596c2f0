/*
 * Checks the hint lookups and the scroll threshold by plain calls, then tool tips, the captain's
 * log and notification texts in a running game. The game tests open a window, step some frames so
 * that it can settle, act on it by posted input or a direct call, and then read the window, the
 * profile or the pause. The profile, the pause and the screen size outlast a single window, so
 * several tests set them before they start or put them back when they end.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/HitBox.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/controller/UIControllerScroll.h"
#include "game/hud/tutorial/BrinkoHintLookup.h"
#include "game/hud/tutorial/NotificationText.h"
#include "game/hud/tutorial/UICaptainsLog.h"
#include "game/hud/tutorial/UIToolTipBasic.h"
#include "game/menus/confirmations/UIConfirmationWindow_Locale.h"
#include "game/menus/modals/UINotificationWindow.h"
#include "tests/support/SeaTest.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

TEST(Hints, TokensAreReplacedBetweenPrefixAndSuffix) {
    BrinkoHintLookup hints;
    hints.Prefix = "Tip: ";
    hints.Suffix = "!";
    hints.SetHints({"one<bullet>two<break>three"});
    // The prefix and suffix wrap the finished text; the bullet token becomes the character U+2022
    // and the break token a newline.
    EXPECT_EQ(hints.GetSanitizedHint(0), "Tip: one\u2022two\nthree!");
}

TEST(Hints, NextGoesRoundAndRandomNeverRepeats) {
    BrinkoHintLookup hints;
    hints.SetHints({"a", "b", "c"});
    std::string order;
    // Four draws from three hints: the walk begins at the first hint and the fourth draw wraps to
    // it.
    for (int i = 0; i < 4; ++i)
        order += hints.GetUniqueNextHint();
    EXPECT_EQ(order, "abca");

    std::string last = hints.GetUniqueRandomHint();
    // With three hints a plain random draw would repeat the one before it about one time in three,
    // so a hundred draws without a repeat cannot be put down to luck.
    for (int i = 0; i < 100; ++i) {
        const std::string next = hints.GetUniqueRandomHint();
        EXPECT_NE(next, last);
        last = next;
    }
}

TEST(Hints, ASingleHintOrNoneEndsTheDraw) {
    BrinkoHintLookup hints;
    EXPECT_EQ(hints.GetUniqueRandomHint(), "");
    EXPECT_EQ(hints.GetRandomHint(), "");
    hints.SetHints({"only"});
    // With one hint the rule against repeats has to give way, as there is no other hint to draw.
    EXPECT_EQ(hints.GetUniqueRandomHint(), "only");
    EXPECT_EQ(hints.GetUniqueRandomHint(), "only");
}

TEST(Hints, PictureHintsStepBothWays) {
    BrinkoHintSpriteLookup hints;
    EXPECT_EQ(hints.GetNextHint().Text, "");
    hints.DisplayHints = {{"Gold", "first"}, {"Map", "second"}, {"Key", "third"}};
    // A step back from the start wraps to the last picture, and a step on from there wraps to the
    // first. The call on the empty list above must not have moved the starting place.
    EXPECT_EQ(hints.GetPreviousHint().Text, "third");
    EXPECT_EQ(hints.GetNextHint().Text, "first");
    EXPECT_EQ(hints.GetPreviousHint().Text, "third");
}

TEST(ControllerScroll, APushMustGoPastHalfWay) {
    // The bound itself does not count: 0.5 gives 0 and 0.51 gives 1, with the negative side its
    // mirror. A full push still gives a single step.
    for (const auto& [axis, step] :
         std::vector<std::pair<float, int>>{{0.5f, 0}, {0.51f, 1}, {-0.5f, 0}, {-0.51f, -1}, {1, 1}, {-1, -1}, {0, 0}})
        EXPECT_EQ(UIControllerScroll::StepOf(axis), step) << axis;
}

class Tutorials : public SeaTest {};

TEST_F(Tutorials, AToolTipLiftsOnlyThePauseItMade) {
    // Both starting states are tried, to tell a tip that restores the earlier pause from one that
    // simply lifts it.
    for (const bool pausedBefore : {false, true}) {
        GameManager::TogglePause(pausedBefore);
        const Ref<UIToolTipBasic> tip = UIToolTipBasic::OpenWindow("Tap_Inventory", 0);
        ASSERT_TRUE(tip);
        RunFrames(2);
        EXPECT_TRUE(GameManager::GameIsPaused());
        tip->CloseWindow();
        RunFrames(2);
        // A Ref turns false once its object is gone, so this shows that the closed window was
        // destroyed and not merely hidden.
        EXPECT_FALSE(tip);
        EXPECT_EQ(GameManager::GameIsPaused(), pausedBefore) << "paused before: " << pausedBefore;
    }
    // The second pass ends with the game paused, as it began.
    GameManager::TogglePause(false);
}

TEST_F(Tutorials, ATapClosesAToolTipOnlyAfterItsDelayAndNotThroughALocaleWindow) {
    const auto tap = [] {
        Input::Post(device::PointerDown{});
        Input::Post(device::PointerUp{});
        RunFrames(3);
    };
    const Ref<UIToolTipBasic> tip = UIToolTipBasic::OpenWindow("Tap_Inventory", 1);
    ASSERT_TRUE(tip);
    // Without a close button, a tap cannot close the tip by happening to land on one.
    ASSERT_FALSE(tip->closeButton);
    tap();
    EXPECT_TRUE(tip) << "taps are ignored for its first second";
    RunSeconds(1.1f);

    // The locale window over it takes the tap for itself.
    auto& locale = Spawn("components: {UIConfirmationWindow_Locale: {ConfirmButton: ./Yes, CancelButton: ./Yes}}\n"
                         "children: {Yes: {components: {Button: {}}}}")
                       .Require<UIConfirmationWindow_Locale>();
    // While this window is set, a tap must leave the tip open although its delay is over. The same
    // tap closes the tip once the window is destroyed.
    UIConfirmationWindow_Locale::SetWindow(&locale);
    tap();
    EXPECT_TRUE(tip);
    Destroy(locale.Self());
    RunFrames();
    tap();
    EXPECT_FALSE(tip);
    EXPECT_FALSE(GameManager::GameIsPaused());
}

TEST_F(Tutorials, AToolTipRingsWhatItNamesOnTheScreenBeneathAndKeepsClicksBesideItFromIt) {
    // A screen of its own under the tip, with the one widget that the tip names, away from the middle.
    SceneObject& bench =
        Spawn("name: Bench\nlayer: UI\ncomponents: {WidgetRoot: {}}\n"
              "children: {Slot: {position: [200, -150, 0], components: {Widget: {Size: [300, 120]}}}}");
    SceneObject& slot = *bench.FindChild("Slot");
    const Ref<UIToolTipBasic> tip = UIToolTipBasic::OpenWindow("DabloonUpgradeMenu", 1);
    ASSERT_TRUE(tip && tip->Ring);
    tip->Target = {"Bench/Slot"};
    RunSeconds(0.5f);
    const auto expectNear = [](Rect seen, Rect wanted) {
        for (const auto& [a, b] : {std::pair(seen.Min, wanted.Min), std::pair(seen.Max, wanted.Max)}) {
            EXPECT_NEAR(a.x, b.x, 0.01f);
            EXPECT_NEAR(a.y, b.y, 0.01f);
        }
    };
    const auto expectRingRound = [&](Vec2 centre) {
        ASSERT_TRUE(tip->TargetArea());
        // Half of the slot's 300 by 120. Round (200, -150) the area runs from (50, -210) to (350,
        // -90), and the ring lies one Margin further out on each side.
        const Vec2 half(150, 60);
        expectNear(*tip->TargetArea(), {centre - half, centre + half});
        expectNear(tip->RingArea(), {centre - half - tip->Margin, centre + half + tip->Margin});
    };
    expectRingRound({200, -150});

    const SceneObject& ring = tip->Ring->Self();
    // Takes a point in halves of the ring's size, so 0 is its middle and 1 its edge, turns it into
    // a screen point and looks for the hit box there. No box, or a box outside the tip, counts as
    // not caught.
    const auto caughtAt = [&](Vec2 fromCentre) {
        const Rect rect = tip->Ring->LocalRect();
        const Vec2 local = rect.Centre() + fromCentre * rect.Size() / 2.f;
        const HitBox* box = HitBox::At(*ScreenPointOf(ring, ring.ToWorld({local, 0})));
        return box && box->Self().IsWithin(tip->Self());
    };
    const auto expectCatchersRound = [&] {
        // Points near all four corners are tried with the middle, so that a catcher reaching in
        // from one side would show.
        for (const Vec2 inside : {Vec2(0), Vec2(-0.9f, -0.9f), Vec2(0.9f, 0.9f), Vec2(-0.9f, 0.9f), Vec2(0.9f, -0.9f)})
            EXPECT_FALSE(caughtAt(inside)) << "inside the ring at " << inside.x << ", " << inside.y;
        for (const Vec2 beside : {Vec2(0, 1.1f), Vec2(0, -1.1f), Vec2(-1.02f, 0), Vec2(1.02f, 0), Vec2(1.02f, 1.1f)})
            EXPECT_TRUE(caughtAt(beside)) << "beside the ring at " << beside.x << ", " << beside.y;
    };
    expectCatchersRound();

    // The ring and its catchers follow the widget when it moves, and when the window changes its shape.
    slot.SetLocalPosition({-400, 250, 0});
    RunFrames(2);
    expectRingRound({-400, 250});
    expectCatchersRound();
    // This goes to a 4:3 shape, not just another size. The widget's area is still expected at the
    // same numbers.
    Screen::Resize(1024, 768);
    RunFrames(2);
    expectRingRound({-400, 250});
    expectCatchersRound();

    // With nothing named on show there is nothing to ring or point at, and the whole screen is the tip's.
    slot.SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(tip->TargetArea());
    EXPECT_FALSE(ring.IsActive());
    EXPECT_FALSE(tip->Pointer->Self().IsActive());
    // The hidden ring still has a rectangle to measure from: its middle let clicks through before
    // and must now be caught.
    EXPECT_TRUE(caughtAt(Vec2(0)));
    slot.SetActive(true);
    RunFrames(2);
    expectRingRound({-400, 250});
    tip->CloseWindow();
    RunFrames(2);
    Screen::Resize(1280, 720);
}

// The tip looks for what it names only when widgets come, go or change parent, so each of those must reach it.
TEST_F(Tutorials, AToolTipFindsWhatItNamesWhenTheScreenBeneathIsBuiltOrRebuilt) {
    SceneObject& bench = Spawn("name: Bench\nlayer: UI\ncomponents: {WidgetRoot: {}}\n"
                               "children: {Row: {components: {Widget: {Size: 600}}}, Aside: {position: [-600, 0, 0]}}");
    SceneObject& row = *bench.FindChild("Row");
    const Ref<UIToolTipBasic> tip = UIToolTipBasic::OpenWindow("DabloonUpgradeMenu", 1);
    ASSERT_TRUE(tip);
    // The star lets the tip name a child of the row that does not exist yet.
    tip->Target = {"Bench/Row/*"};
    RunFrames(3);
    EXPECT_FALSE(tip->TargetArea()) << "nothing in the row yet";

    SceneObject& card = Spawn("name: Card\nlayer: UI\ncomponents: {Widget: {Size: [100, 50]}}", &row);
    card.SetLocalPosition({200, 0, 0});
    RunFrames(3);
    ASSERT_TRUE(tip->TargetArea()) << "a card built into the row";
    EXPECT_NEAR(tip->TargetArea()->Centre().x, 200, 0.01f);

    // The card keeps its local 200, so under Aside it stands at -400, and back in the row it is at
    // 200 again. It stays alive and active throughout; its parent alone changes.
    card.SetParent(bench.FindChild("Aside"), Keep::LocalPose);
    RunFrames(3);
    EXPECT_FALSE(tip->TargetArea()) << "the card moved out of the row";
    card.SetParent(&row, Keep::LocalPose);
    RunFrames(3);
    EXPECT_TRUE(tip->TargetArea()) << "and back";
    tip->CloseWindow();
    RunFrames(2);
}

TEST_F(Tutorials, ToolTipsAreCountedUpToTheirShowings) {
    Profile().ShouldShowToolTip = true;
    // The counts live in the profile, so showings from before would use up some of the five.
    Profile().SavedToolTips.ResetAllToolTips();
    int opened = 0;
    // Seven tries against a limit of five: the last two must return nothing. Each tip is closed
    // before the next try, so that an open one cannot be the cause of a refusal.
    for (int showing = 0; showing < 7; ++showing)
        if (const Ref<UIToolTipBasic> tip = Profile().TryShowToolTip(ToolTipType::SERVICES)) {
            ++opened;
            tip->CloseWindow();
            RunFrames(2);
        }
    EXPECT_EQ(opened, 5);
    EXPECT_EQ(Profile().SavedToolTips.GetTimesShown(ToolTipType::SERVICES), 5);
    EXPECT_FALSE(GameManager::GameIsPaused());

    Profile().ShouldShowToolTip = false;
    EXPECT_FALSE(Profile().TryShowToolTip(ToolTipType::SHIP));
    // A tip held back by the setting must not use up a showing.
    EXPECT_EQ(Profile().SavedToolTips.GetTimesShown(ToolTipType::SHIP), 0);
}

TEST_F(Tutorials, TheLogPausesWhileOpenAndLightsItsBadges) {
    UICaptainsLog& log = *InGameHUD::Instance->CaptainsLog;
    InGameHUD::Instance->ToggleCaptainsLog();
    EXPECT_TRUE(log.IsOpen());
    EXPECT_TRUE(GameManager::GameIsPaused());
    EXPECT_FALSE(log.NextPageButton->Self().IsActive()) << "the story has not reached the second page";
    EXPECT_FALSE(log.PreviousPageButton->Self().IsActive());
    InGameHUD::Instance->ToggleCaptainsLog();
    EXPECT_FALSE(log.IsOpen());
    EXPECT_FALSE(GameManager::GameIsPaused());

    // This lights two badges, which go out in turn: opening the log by its button clears the
    // button's, while the one in the log stays until the second page is reached.
    log.Notify(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE2);
    const Ref<UICaptainsLogButton> button = log.CaptainsLogButton;
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->NotificationGo->IsActive());
    EXPECT_TRUE(log.NotificationGo->IsActive());
    button->OpenCaptainsLog();
    EXPECT_FALSE(button->NotificationGo->IsActive());
    EXPECT_TRUE(log.NotificationGo->IsActive());
    log.NextPage();
    EXPECT_FALSE(log.NotificationGo->IsActive());
    // Pages count from zero, so the second is index 1.
    EXPECT_EQ(log.PageIndex, 1);
    log.CloseLog();
    EXPECT_FALSE(GameManager::GameIsPaused());
}

// Opened by its key or the gamepad's X, the log puts out its HUD button's badge as a click on the button does.
TEST_F(Tutorials, TheLogsKeyPutsOutTheButtonsBadge) {
    UICaptainsLog& log = *InGameHUD::Instance->CaptainsLog;
    for (const Key key : {Key::L, Key::PadX}) {
        log.Notify(E_NOTIFICATION_TYPE::CAPTAINS_LOG_PAGE1);
        const Ref<UICaptainsLogButton> button = log.CaptainsLogButton;
        ASSERT_TRUE(button && button->NotificationGo->IsActive());
        // An amount of 1 and then 0 makes one press and release, with a frame for each.
        for (const float amount : {1.f, 0.f}) {
            Input::Post(device::KeyMoved{key, amount});
            RunFrames();
        }
        EXPECT_TRUE(log.IsOpen()) << EnumName(key);
        EXPECT_FALSE(button->NotificationGo->IsActive()) << EnumName(key);
        // The second key must find the log closed, as the first did.
        log.CloseLog();
    }
}

// A gamepad's focus on the page button that the turn hides moves to a button still on show.
TEST_F(Tutorials, TheLogKeepsTheFocusOnAShownButtonAcrossATurn) {
    Profile().ShouldShowToolTip = false;
    UICaptainsLog& log = *InGameHUD::Instance->CaptainsLog;
    ASSERT_GE(log.Pages.size(), 2u);
    InGameHUD::Instance->ToggleCaptainsLog();
    // The story has not reached the next page, so its button is shown by hand. Turning back hides
    // it again, which leaves the close button to take the focus.
    log.EnableNextPageButton();
    UiInput::SetHovered(&log.NextPageButton->Self());
    log.NextPage();
    ASSERT_FALSE(log.NextPageButton->Self().IsActive()) << "the last page";
    EXPECT_EQ(UiInput::Focused(), &log.PreviousPageButton->Self());
    log.PreviousPage();
    ASSERT_FALSE(log.PreviousPageButton->Self().IsActive());
    EXPECT_EQ(UiInput::Focused(), &log.CloseButton->Self()) << "the story has not shown the next page";
    log.CloseLog();
}

TEST_F(Tutorials, ANotificationTextIsShownOnceUnlessForced) {
    const std::string id = "notify_dwarf_lightning";
    NotificationText::TryShowNotificationText(id);
    EXPECT_TRUE(Profile().HasShownNotificationText(id));
    EXPECT_TRUE(UINotificationWindow::Window);
    // Emptied, so that what the later calls add can be counted from zero.
    UINotificationWindow::Notifications.clear();
    NotificationText::TryShowNotificationText(id);
    EXPECT_TRUE(UINotificationWindow::Notifications.empty());
    NotificationText::TryShowNotificationText(id, true);
    EXPECT_EQ(UINotificationWindow::Notifications.size(), 1u);

    // An unknown id is marked as shown all the same but adds no notification: the count stays at
    // the one from the forced call.
    NotificationText::TryShowNotificationText("no_such_text");
    EXPECT_TRUE(Profile().HasShownNotificationText("no_such_text"));
    EXPECT_EQ(UINotificationWindow::Notifications.size(), 1u);
}

} // namespace
} // namespace skerrow
