/*
 * Tests the HUD's queue of screens and the pause that goes with it. Entries are callbacks that
 * open a screen; TryShowNextMethod moves on to the next one and, after the last, lets the game run
 * again. The tests write down which screens opened, in what order and whether the game was paused
 * by then. The TitleGifts tests use the same queue for level-up screens and check that the gifts
 * are saved whether or not a HUD is there to show them.
 */
#include "engine/scene/Scene.h"
#include "game/hud/InGameHUD.h"
#include "game/hud/InGameMenuSpawner.h"
#include "game/hud/UIMenuTab.h"
#include "game/profile/BrinkoLevelSystem.h"
#include "game/progression/rewards/UILevelUpScreen.h"
#include "game/screens/story/UIMissionReward.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

class HudQueue : public SeaTest {
protected:
    /// A screen that notes its letter when it opens, in capitals if the game is paused by then.
    Callback<> Screen(char letter) {
        // The callback only writes its letter down. Nothing closes the screen by itself, so the
        // entry stays current until the test calls TryShowNextMethod.
        return {Owner(), [this, letter] { Opened += GameManager::GameIsPaused() ? std::toupper(letter) : letter; }};
    }

    InGameHUD& Hud = *InGameHUD::Instance;
    std::string Opened;
};

TEST_F(HudQueue, ScreensTakeTurnsAndTheGameResumesAfterTheLast) {
    // Queues b from inside the opening of a. The expected order ABC means that b still comes ahead
    // of c, which the test queues afterwards.
    const auto queuesAnother = [this] {
        Screen('a')();
        Hud.QueueMethod(Screen('b'), true);
    };
    Hud.QueueMethod({Owner(), queuesAnother}, true);
    Hud.QueueMethod(Screen('c'), true);

    for (const char* expected : {"A", "AB", "ABC"}) {
        RunFrames(3);
        EXPECT_EQ(Opened, expected);
        EXPECT_TRUE(GameManager::GameIsPaused());
        Hud.TryShowNextMethod();
    }
    RunFrames(2);
    EXPECT_FALSE(GameManager::GameIsPaused());
    EXPECT_FALSE(Hud.IsQueueBusy());
}

TEST_F(HudQueue, EntriesThatOpenNothingNeverLeaveTheGamePaused) {
    // Three entries that leave no screen open: an empty callback, one that throws, and one that
    // moves the queue on at once.
    Hud.QueueMethod({}, true);
    Hud.QueueMethod([] { throw std::runtime_error("a broken screen"); }, true);
    Hud.QueueMethod({&Hud, &InGameHUD::TryShowNextMethod}, true);
    RunFrames(2);
    EXPECT_FALSE(GameManager::GameIsPaused());
    // The throw is reported once. The empty callback is passed over without an error.
    EXPECT_EQ(TakeErrors().size(), 1u);

    Hud.QueueMethod(Screen('a'), true);
    Hud.QueueMethod({}, true);
    Hud.QueueMethod(Screen('b'), true);
    // No frame runs in this part, so this one call has to close a, skip the empty entry and open
    // b, with the game paused throughout.
    Hud.TryShowNextMethod();
    EXPECT_EQ(Opened, "AB");
}

TEST_F(HudQueue, AScreenQueuedJustAfterTheLastCloseOpensPaused) {
    Hud.QueueMethod(Screen('a'), true);
    Hud.TryShowNextMethod();
    // Queued before a frame has passed since the close. The capital B shows that the pause for the
    // new screen is not lost to the resume for the old one.
    Hud.QueueMethod(Screen('b'), true);
    RunFrames(2);
    EXPECT_EQ(Opened, "AB");
}

TEST_F(HudQueue, AScreenClosedTwiceInOneFrameMovesTheQueueOnce) {
    UIMissionReward& reward = *Spawn("components: {UIMissionReward: }", &Hud.Self()).Get<UIMissionReward>();
    Hud.QueueMethod(Screen('a'), true);
    Hud.QueueMethod(Screen('b'), true);
    Hud.QueueMethod(Screen('c'), true);
    RunFrames(3);
    reward.CloseMenu();
    // The second close falls in the same frame and must not skip a screen: b is open now and c
    // still waits, so the record reads AB and not ABC.
    reward.CloseMenu();
    RunFrames(3);
    EXPECT_EQ(Opened, "AB");
}

TEST_F(HudQueue, AScreenWaitsForWhoeverElseHasPausedTheGame) {
    GameManager::TogglePause(true);
    Hud.QueueMethod(Screen('a'), true);
    RunFrames(5);
    // The entry is held back and not dropped: one frame after the other pause ends, it opens.
    EXPECT_EQ(Opened, "");
    GameManager::TogglePause(false);
    RunFrames();
    EXPECT_EQ(Opened, "A");
}

TEST_F(HudQueue, ARunStoppedWithTheHudStartsAfreshOnTheNextScreen) {
    GameManager::TogglePause(true);
    Hud.QueueMethod(Screen('a'), true);
    // Hiding the HUD stops the wait that a was in. Once b is queued, the queue starts again from
    // a, so nothing queued before is lost.
    Hud.Self().SetActive(false);
    Hud.Self().SetActive(true);
    GameManager::TogglePause(false);
    Hud.QueueMethod(Screen('b'), true);
    RunFrames(2);
    EXPECT_EQ(Opened, "A");
    Hud.TryShowNextMethod();
    RunFrames(2);
    EXPECT_EQ(Opened, "AB");
    Hud.TryShowNextMethod();
    RunFrames(2);
    EXPECT_FALSE(GameManager::GameIsPaused());
}

TEST_F(HudQueue, TheBattleDoesNotResumeBehindTheTabMenu) {
    if (!Hud.MenuTab)
        Hud.MenuTab = Spawn("components: {Panel: , UIMenuTab: }", &Hud.Self()).Get<UIMenuTab>();
    Hud.QueueMethod(Screen('a'), true);
    Hud.MenuTab->Self().SetActive(true);
    // Closes the last queued screen while the tab menu is still open. The queue is empty then, but
    // the game must stay paused for the menu.
    Hud.TryShowNextMethod();
    RunFrames(3);
    EXPECT_TRUE(GameManager::GameIsPaused());

    Hud.CloseTabMenus();
    RunSeconds(0.4f);
    EXPECT_FALSE(GameManager::GameIsPaused());
    EXPECT_FALSE(Hud.MenuTab->Self().IsActive());
}

class TitleGifts : public HudQueue {
protected:
    static void JumpPastBothTitles() {
        // Experience for level 21 is set at once, so a single LevelUp passes both title levels, 10
        // and 20.
        Profile().PlayerXP = PlayerProfile::LevelSystem()->GetXpToLevelUp(21);
        Profile().LevelUp();
        ASSERT_GT(Profile().PlayerLevel, 20);
    }

    InGameMenuSpawner& Spawner = Hud.Self().Require<InGameMenuSpawner>();
};

TEST_F(TitleGifts, AJumpPastBothTitlesSavesBothGiftsAndQueuesAScreenForEach) {
    if (!Spawner.LevelUpScreenPrefab)
        Spawner.LevelUpScreenPrefab =
            Resources::BuildTemplate(DataNode::Parse("components: {UILevelUpScreen: }", "test.yaml"))
                .Get<UILevelUpScreen>();
    JumpPastBothTitles();
    for (const int level : {10, 20}) {
        ASSERT_FALSE(Scene::FindAll<UILevelUpScreen>().empty());
        // The last screen found is the one opened last. Moving the queue on after the first brings
        // up the screen for level 20.
        EXPECT_EQ(Scene::FindAll<UILevelUpScreen>().back()->TitleLevel, level);
        Hud.TryShowNextMethod();
    }
    EXPECT_FALSE(Hud.IsQueueBusy());
    // A game closed before the screens show keeps the gifts.
    PlayerProfile::RefreshSystemProfiles();
    EXPECT_EQ(PlayerProfile::GetProfile(Profile().PlayerName)->PlayerInventory.PlayerCurrency.Diamond, 60);
}

TEST_F(TitleGifts, WithoutTheHudTheGiftsAreGivenAndSavedAtOnce) {
    // Hud and Spawner refer to what is destroyed here, so the rest of the test must not use them.
    Destroy(&Hud.Self());
    RunFrames();
    JumpPastBothTitles();
    PlayerProfile::RefreshSystemProfiles();
    // The same 60 as with the HUD, so the amount does not depend on screens being shown.
    EXPECT_EQ(PlayerProfile::GetProfile(Profile().PlayerName)->PlayerInventory.PlayerCurrency.Diamond, 60);
}

} // namespace
} // namespace skerrow
