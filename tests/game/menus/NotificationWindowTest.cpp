/*
 * Drives the notification queue through its static interface: the message on show sits in Window,
 * later ones wait in Notifications, and each runs its callbacks when its time is up. The tests let
 * time run between checks, so the seconds given to OpenWindow decide which message should be up. A
 * pause, the ship's sinking and an active mission reward each hold the queue back or empty it.
 * Finished is shared by all the tests, so each clears it first.
 */
#include "game/menus/modals/UINotificationWindow.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/hud/InGameHUD.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using NotificationWindows = SeaTest;

// Listeners without an owner capture nothing, so the order of the callbacks is written down here.
std::string Finished;

// Gives an empty string when no window is up, so a check against a message fails instead of
// reading through an empty reference.
std::string Shown() {
    return UINotificationWindow::Window ? UINotificationWindow::Window->DisplayText->Text : std::string();
}

TEST_F(NotificationWindows, TakeTurnsAndStandStillWhileThePlayIsPaused) {
    Finished.clear();
    UINotificationWindow::OpenWindow("One", 2, {[] { Finished += "1"; }});
    UINotificationWindow::OpenWindow("Two", {[] { Finished += "2"; }});
    UINotificationWindow::OpenWindow("Skull_Human_Avatar", "Three", 1, {[] { Finished += "3"; }});
    EXPECT_EQ(Shown(), "One");
    // "One" is on show and no longer counted, so of the three messages two are waiting.
    EXPECT_EQ(UINotificationWindow::Notifications.size(), 2u);
    // A message that waited shows the first mate, since it was opened without a speaker.
    EXPECT_EQ(UINotificationWindow::Notifications.front().iconSpriteName, "FirstMate_Avatar");

    GameManager::TogglePause(true);
    // Longer than the two seconds "One" was given, so a timer that ran on through the pause would
    // have finished it.
    RunSeconds(5);
    EXPECT_FALSE(UINotificationWindow::Window->Self().IsActiveInScene());
    EXPECT_EQ(Finished, "");
    GameManager::TogglePause(false);

    RunSeconds(2.2f);
    EXPECT_EQ(Finished, "1");
    EXPECT_EQ(Shown(), "Two");
    RunSeconds(5.2f);
    EXPECT_EQ(Shown(), "Three");
    EXPECT_EQ(UINotificationWindow::Window->Icon->Image, "Skull_Human_Avatar");
    RunSeconds(1.2f);
    EXPECT_EQ(Finished, "123");
    EXPECT_FALSE(UINotificationWindow::Window);
}

TEST_F(NotificationWindows, AreThrownAwayWhenTheShipSinks) {
    Finished.clear();
    UINotificationWindow::OpenWindow("One", 1, {[] { Finished += "1"; }});
    UINotificationWindow::OpenWindow("Two", 1, {[] { Finished += "2"; }});
    Player().Kill();
    // Outlasts the one second of each message together, so an empty Finished means the callbacks
    // were dropped, not that they are still due.
    RunSeconds(3);
    EXPECT_EQ(Finished, "");
    EXPECT_TRUE(UINotificationWindow::Notifications.empty());
    EXPECT_FALSE(UINotificationWindow::Window);
}

TEST_F(NotificationWindows, WithoutAMessageOnlyTheSpeakersOverloadAnswers) {
    Finished.clear();
    UINotificationWindow::OpenWindow("", {[] { Finished += "text"; }});
    EXPECT_EQ(Finished, "");
    UINotificationWindow::OpenWindow("FirstMate_Avatar", "", {[] { Finished += "icon"; }});
    // The two calls log one error between them; the overload with a speaker runs its callback at
    // once and opens no window.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Finished, "icon");
    EXPECT_FALSE(UINotificationWindow::Window);
}

TEST_F(NotificationWindows, WaitInTheirOrderBehindTheMissionRewardAndFollowItOut) {
    Finished.clear();
    ASSERT_TRUE(InGameHUD::Instance);
    SceneObject& reward = Spawn("components: {UIMissionReward: }", &InGameHUD::Instance->Self());
    UINotificationWindow::OpenWindow("One", 1, {[] { Finished += "1"; }});
    UINotificationWindow::OpenWindow("Two", 1, {[] { Finished += "2"; }});
    // Asking for the next message while the reward is active must take nothing off the queue.
    UINotificationWindow::ShowNextQueued();
    RunSeconds(3);
    EXPECT_FALSE(UINotificationWindow::Window);
    ASSERT_EQ(UINotificationWindow::Notifications.size(), 2u);
    EXPECT_EQ(UINotificationWindow::Notifications.front().message, "One");

    // The reward screen is hidden when it closes, not destroyed, and then hands the queue on.
    reward.SetActive(false);
    UINotificationWindow::ShowNextQueued();
    EXPECT_EQ(Shown(), "One");
    RunSeconds(2.2f);
    EXPECT_EQ(Finished, "12");
}

TEST_F(NotificationWindows, OneThatRunsOutBehindTheMissionRewardLeavesTheNextWaitingForIt) {
    Finished.clear();
    UINotificationWindow::OpenWindow("One", 1, {[] { Finished += "1"; }});
    UINotificationWindow::OpenWindow("Two", 1, {[] { Finished += "2"; }});
    // Comes up after "One" is already open: "One" still runs out its second and calls back, but
    // its end does not bring up "Two".
    SceneObject& reward = Spawn("components: {UIMissionReward: }", &InGameHUD::Instance->Self());
    RunSeconds(1.5f);
    EXPECT_EQ(Finished, "1");
    EXPECT_FALSE(UINotificationWindow::Window);
    ASSERT_EQ(UINotificationWindow::Notifications.size(), 1u);

    reward.SetActive(false);
    UINotificationWindow::ShowNextQueued();
    EXPECT_EQ(Shown(), "Two");
    RunSeconds(1.2f);
    EXPECT_EQ(Finished, "12");
}

} // namespace
} // namespace skerrow
