#include "game/menus/modals/UIModalWindow_WithGraphic.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/controls/Button.h"
#include "game/ai/BrinkoEnemy.h"
#include "game/core/data/TimedActions.h"
#include "game/hud/InGameHUD.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

class PictureWindows : public SeaTest {
protected:
    PictureWindows() : SeaTest(Launch::Later) {
        // The sea's profile has seen every topic.
        Profile().SavedTutorialWindows.ResetAllWindows();
        Profile().ShouldShowToolTip = true;
        Profile().ShouldShowGraphicWindows = true;
        SetSail();
    }
};

int Closed = 0;

TEST_F(PictureWindows, ShowATopicOnceUnlessForcedAndUnpauseWhenConfirmed) {
    Closed = 0;
    const auto topic = E_GRAPHIC_WINDOW_TYPE::CURRENCY;
    ASSERT_TRUE(UIModalWindow_WithGraphic::OpenWindow(topic, true, {[] { ++Closed; }}, false));
    EXPECT_TRUE(Profile().HasShownTutorialWindow(topic));
    EXPECT_TRUE(GameManager::GameIsPaused());
    // One at a time.
    EXPECT_FALSE(UIModalWindow_WithGraphic::OpenWindow(E_GRAPHIC_WINDOW_TYPE::HEALTH, false, {}, true));

    const Ref<UIModalWindow_WithGraphic> window = UIModalWindow_WithGraphic::CurrentWindow;
    window->ConfirmButton->Click();
    window->ConfirmButton->Click();
    EXPECT_EQ(Closed, 1);
    EXPECT_FALSE(GameManager::GameIsPaused());
    RunFrames();

    EXPECT_FALSE(UIModalWindow_WithGraphic::OpenWindow(topic, false, {}, false));
    EXPECT_TRUE(UIModalWindow_WithGraphic::OpenWindow(topic, false, {}, true));
}

bool SecondRefused = false;

void OpenAnotherFromTheCallback() {
    SecondRefused = !UIModalWindow_WithGraphic::OpenWindow(E_GRAPHIC_WINDOW_TYPE::HEALTH, false, {}, true);
}

TEST_F(PictureWindows, TheClosedCallbackRunsWhileTheWindowIsStillOpen) {
    SecondRefused = false;
    ASSERT_TRUE(UIModalWindow_WithGraphic::OpenWindow(E_GRAPHIC_WINDOW_TYPE::CURRENCY, false,
                                                      {&OpenAnotherFromTheCallback}, false));
    UIModalWindow_WithGraphic::CurrentWindow->ConfirmButton->Click();
    EXPECT_TRUE(SecondRefused);
    RunFrames();
    EXPECT_TRUE(UIModalWindow_WithGraphic::OpenWindow(E_GRAPHIC_WINDOW_TYPE::HEALTH, false, {}, true));
}

TEST_F(PictureWindows, TopicsQueuedTogetherTakeTurnsWithPlayBetweenAndNeverOverAnOpenScreen) {
    RunUntil([] { return GameManager::Instance()->CurrentGameState == GameManager::GameState::RUNNING; });
    Profile().ShowTutorialDelayDelta = -1;
    // Held back while the game is paused; the first topic is then seen elsewhere, so its turn opens nothing.
    GameManager::TogglePause(true);
    for (const auto topic : {E_GRAPHIC_WINDOW_TYPE::CURRENCY, E_GRAPHIC_WINDOW_TYPE::HEALTH, E_GRAPHIC_WINDOW_TYPE::XP})
        Profile().TryShowTutorialWindow(topic);
    Profile().SetHasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CURRENCY);
    GameManager::TogglePause(false);
    RunFrames(2);

    const auto openWindow = [] {
        const Ref<UIModalWindow_WithGraphic> window = UIModalWindow_WithGraphic::CurrentWindow;
        return window && !window->Self().IsDoomed() ? window : nullptr;
    };
    const Ref<UIModalWindow_WithGraphic> first = openWindow();
    ASSERT_TRUE(first);
    EXPECT_TRUE(Profile().HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::HEALTH));
    EXPECT_TRUE(GameManager::GameIsPaused());
    first->ConfirmButton->Click();
    RunFrames(2);

    // The next waits for a few seconds of play, and for the pause screen to go.
    EXPECT_FALSE(GameManager::GameIsPaused());
    EXPECT_FALSE(openWindow());
    RunSeconds(3);
    EXPECT_FALSE(openWindow());
    InGameHUD::Instance->PauseGame();
    RunSeconds(15);
    EXPECT_FALSE(Profile().HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::XP));
    InGameHUD::Instance->Panel_Options->Self().SetActive(false);
    GameManager::TogglePause(false);
    // The sea's own topics take their turns too; each is answered as it comes.
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const Ref<UIModalWindow_WithGraphic> window = openWindow())
                window->ConfirmButton->Click();
            return Profile().HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::XP) && !openWindow();
        },
        60));
    RunFrames(2);
    EXPECT_FALSE(GameManager::GameIsPaused());
}

TEST_F(PictureWindows, ATopicWaitsForTheHelmToRestAndTheFightToEndButNotForAnEndlessFight) {
    RunUntil([] { return GameManager::Instance()->CurrentGameState == GameManager::GameState::RUNNING; });
    DropAnchor();
    Player().GodMode = true;
    const auto shown = [](E_GRAPHIC_WINDOW_TYPE topic) { return Profile().HasShownTutorialWindow(topic); };
    // Runs until the topic's window is up, answering any of the sea's own topics that come first.
    const auto comesWithin = [&](E_GRAPHIC_WINDOW_TYPE topic, float seconds) {
        return RunUntil(
            [&] {
                if (shown(topic))
                    return true;
                if (const Ref<UIModalWindow_WithGraphic> window = UIModalWindow_WithGraphic::CurrentWindow)
                    window->ConfirmButton->Click();
                return false;
            },
            seconds);
    };
    const auto answer = [] {
        if (const Ref<UIModalWindow_WithGraphic> window = UIModalWindow_WithGraphic::CurrentWindow)
            window->ConfirmButton->Click();
        RunFrames(2);
        Profile().ShowTutorialDelayDelta = -1;
    };
    const auto enemyAhead = [] {
        const Ref<BrinkoEnemy> enemy =
            &SpawnAt<BrinkoEnemy>("Units/Human/Ship_Small", Player().Self().Position() + Vec3(0, 0, 6));
        enemy->Activate();
        RunFrames(2);
        return enemy;
    };
    Profile().ShowTutorialDelayDelta = -1;

    // Asked for in a turn: it waits as long as the helm is held, and comes soon after it is let go.
    Input::Post(device::KeyMoved{Key::D, 1});
    RunFrames(2);
    Profile().TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CURRENCY);
    RunSeconds(5);
    EXPECT_FALSE(shown(E_GRAPHIC_WINDOW_TYPE::CURRENCY));
    EXPECT_FALSE(GameManager::GameIsPaused());
    Input::Post(device::KeyMoved{Key::D, 0});
    ASSERT_TRUE(comesWithin(E_GRAPHIC_WINDOW_TYPE::CURRENCY, 3));
    answer();

    // Asked for while an enemy is on the ship: it waits for the enemy to go, however still the helm. Other topics that
    // the enemy brings up wait with it, and may take their turn first.
    Ref<BrinkoEnemy> enemy = enemyAhead();
    Profile().TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::HEALTH);
    RunSeconds(8);
    EXPECT_FALSE(shown(E_GRAPHIC_WINDOW_TYPE::HEALTH));
    EXPECT_FALSE(GameManager::GameIsPaused());
    Destroy(&enemy->Self());
    ASSERT_TRUE(comesWithin(E_GRAPHIC_WINDOW_TYPE::HEALTH, 20));
    answer();

    // A fight that goes on and on lets it through at last, once the helm rests.
    enemy = enemyAhead();
    Profile().TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::XP);
    EXPECT_TRUE(comesWithin(E_GRAPHIC_WINDOW_TYPE::XP, 60));
    EXPECT_TRUE(enemy && enemy->IsAggro());
    answer();
    EXPECT_FALSE(GameManager::GameIsPaused());
}

TEST_F(PictureWindows, TopicsWaitingBehindAChestComeAfterAMomentOfPlayAndApart) {
    RunUntil([] { return GameManager::Instance()->CurrentGameState == GameManager::GameState::RUNNING; });
    DropAnchor();
    RunSeconds(4);
    Profile().ShowTutorialDelayDelta = -1;
    InGameHUD& hud = *InGameHUD::Instance;
    // A chest's screen is up, through the queue, while the sea brings up two topics.
    bool chestOpen = false;
    hud.QueueMethod({Owner(), [&] { chestOpen = true; }}, true);
    ASSERT_TRUE(chestOpen);
    for (const auto topic : {E_GRAPHIC_WINDOW_TYPE::CURRENCY, E_GRAPHIC_WINDOW_TYPE::XP})
        Profile().TryShowTutorialWindow(topic);
    RunSeconds(2);
    hud.TryShowNextMethod();
    // The player sails on for a moment before each of them, the sea's own topics among them, and each comes in its
    // turn, answered as it comes.
    const auto openWindow = [] {
        const Ref<UIModalWindow_WithGraphic> window = UIModalWindow_WithGraphic::CurrentWindow;
        return window && !window->Self().IsDoomed() ? window : nullptr;
    };
    const auto bothShown = [] {
        return Profile().HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CURRENCY) &&
               Profile().HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::XP);
    };
    double lastClosed = Time::RealNow();
    int windows = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const Ref<UIModalWindow_WithGraphic> window = openWindow()) {
                EXPECT_GT(Time::RealNow() - lastClosed, 3) << "window " << windows << " came on the heels of the last";
                window->ConfirmButton->Click();
                lastClosed = Time::RealNow();
                ++windows;
            }
            return bothShown() && !openWindow();
        },
        90));
    EXPECT_GE(windows, 2);
}

TEST_F(PictureWindows, ATopicAskedForAtEveryCoinWaitsOnceAndStillComes) {
    RunUntil([] { return GameManager::Instance()->CurrentGameState == GameManager::GameState::RUNNING; });
    DropAnchor();
    TimedActionQueue& waiting = GameManager::Instance()->BrinkoInvokes_Pauseable;
    Profile().ShowTutorialDelayDelta = 3;
    Profile().TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CURRENCY);
    const int once = waiting.Count();
    for (int coin = 0; coin < 20; ++coin)
        Profile().TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CURRENCY);
    EXPECT_EQ(waiting.Count(), once);

    // A wait that ended with its run holds back no ask after it.
    waiting.Clear();
    Profile().ShowTutorialDeltaEvent = nullptr;
    Profile().TryShowTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CURRENCY);
    EXPECT_GT(waiting.Count(), 0);
    EXPECT_TRUE(RunUntil(
        [] {
            if (const Ref<UIModalWindow_WithGraphic> window = UIModalWindow_WithGraphic::CurrentWindow)
                window->ConfirmButton->Click();
            return Profile().HasShownTutorialWindow(E_GRAPHIC_WINDOW_TYPE::CURRENCY);
        },
        40));
}

TEST_F(PictureWindows, TurnTheirPagesAndCloseAfterTheLast) {
    Closed = 0;
    EXPECT_FALSE(UIModalWindow_Dialogue::OpenWindow(false, {}, {}));
    const Ref<UIModalWindow_Dialogue> dialogue = UIModalWindow_Dialogue::OpenWindow(
        true, {[] { ++Closed; }},
        {{"FirstMate_Avatar", "Ahoy"}, {"Skull_Human_Avatar", "Who goes there?"}, {"FirstMate_Avatar", "Friends"}});
    ASSERT_TRUE(dialogue);
    EXPECT_EQ(dialogue->ConfirmationText->Text, "Ahoy");
    dialogue->Confirm();
    EXPECT_EQ(dialogue->ConfirmationText->Text, "Who goes there?");
    dialogue->Confirm();
    EXPECT_EQ(Closed, 0);
    dialogue->Confirm();
    EXPECT_EQ(Closed, 1);
    EXPECT_FALSE(GameManager::GameIsPaused());
}

} // namespace
} // namespace skerrow
