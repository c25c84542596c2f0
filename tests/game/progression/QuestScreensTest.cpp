/*
 * Checks what the player sees of the quests: the rewards screen, the lines on the HUD and the
 * quest card. SetComplete pays and saves inside the call, and the rewards screens that follow, one
 * after another, only show the result. The tests therefore change quests in the profile's list
 * first and then run frames or seconds for the screens to catch up. The HUD tests must call
 * SetupNotifications before they count or read lines.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/hud/InGameHUD.h"
#include "game/progression/quests/UIDailyQuest.h"
#include "game/progression/quests/UINotifyDailyQuestProgress.h"
#include "game/progression/quests/UIQuestRewards.h"
#include "tests/game/progression/QuestTest.h"

namespace skerrow {
namespace {

/// The screens that show the quests of a run.
class QuestScreens : public QuestTest {
protected:
    // Takes the quest in slot 0, whatever its kind, and replaces its drawn reward with a fixed
    // one, so that the expected rank is known.
    static DailyQuest& RankQuest() {
        DailyQuest& quest = *Quests()[0];
        quest.RewardType = E_QUEST_REWARD_TYPE::PIRATE_RANK;
        quest.RewardAmount = 40;
        return quest;
    }
    // Spawns a copy, so that the fields a test sets do not change the loaded resource.
    static UIDailyQuest& Card() { return SpawnCopy(Resources::Require<UIDailyQuest>("UI/Screens/DailyQuestCard")); }
};

TEST_F(QuestScreens, FinishedQuestsArePaidAndSavedAtOnceAndTheirScreensOnlyShowIt) {
    DailyQuest& rank = RankQuest();
    DailyQuest& gold = *Quests()[1];
    gold.RewardType = E_QUEST_REWARD_TYPE::CURRENCY;
    gold.CurrencyType = E_CURRENCY_TYPE::GOLD;
    gold.RewardAmount = 321;
    const int goldBefore = Profile().PlayerInventory.PlayerCurrency.Gold;
    // Two in one frame, as a kill that finishes a kill quest and, through its XP, an XP quest.
    rank.SetComplete();
    // No frame runs between the two, so the second reward must wait for the first screen without
    // being lost.
    gold.SetComplete();

    // What a game killed before either screen finds on its next launch.
    const Held<PlayerProfile> saved = ProfileOnDisk();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->SavedBattlePass.Rank, 40);
    EXPECT_EQ(saved->PlayerInventory.PlayerCurrency.Gold, goldBefore + 321);
    EXPECT_TRUE(saved->CurrentDailyQuests[0]->IsComplete && saved->CurrentDailyQuests[1]->IsComplete);

    UIQuestRewards& screen = *InGameHUD::Instance->Panel_QuestRewards;
    // One screen object serves both rewards. The second pass can succeed only if the screen comes
    // up again after the first has been closed.
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(RunUntil([&] { return screen.Self().IsActiveInScene(); }, 2));
        // The button must be absent at first and present after 5 seconds, which brackets its delay
        // of 4.5.
        EXPECT_FALSE(screen.CloseButton->Self().IsActive());
        RunSeconds(5);
        ASSERT_TRUE(screen.CloseButton->Self().IsActive()) << "the button comes 4.5 s after the screen";
        screen.CloseButton->Click();
        RunFrames(3);
    }
    EXPECT_FALSE(screen.Self().IsActive());
    // The pause must end with the last screen, or the run would stay frozen.
    EXPECT_FALSE(GameManager::GameIsPaused());
    // Gives a late payment time to arrive, so that a reward paid a second time would show in the
    // checks below.
    RunSeconds(2);
    EXPECT_EQ(Profile().SavedBattlePass.Rank, 40) << "the screens pay nothing more";
    EXPECT_EQ(Profile().PlayerInventory.PlayerCurrency.Gold, goldBefore + 321);
}

TEST_F(QuestScreens, ACompletedQuestLeavesTheHudAMomentLater) {
    UINotifyDailyQuestProgress& panel = *InGameHUD::Instance->DailyQuestHud;
    panel.SetupNotifications();
    RunFrames();
    // Searches the grid again at each call, so the count follows lines that have gone since.
    const auto lines = [&] { return panel.Grid->Self().GetAllInChildren<UIDailyQuestNotification>().size(); };
    ASSERT_EQ(lines(), Quests().size());
    RankQuest().SetComplete();
    RunSeconds(1.5f);
    EXPECT_EQ(lines(), Quests().size() - 1);
}

TEST_F(QuestScreens, AHudLineFillsWithItsQuestAndTheHeaderGoesWithTheLastLine) {
    UINotifyDailyQuestProgress& panel = *InGameHUD::Instance->DailyQuestHud;
    panel.SetupNotifications();
    RunFrames();
    ASSERT_TRUE(panel.Header);
    EXPECT_TRUE(panel.Header->IsActive());
    DailyQuest& quest = *Quests()[0];
    // Set after the line was built, so the line has to read the quest's present target and not one
    // kept from setup. 5 of 20 fills a quarter of the gauge.
    quest.TargetValue = 20;
    quest.IncrementProgress(5);
    const UIDailyQuestNotification& line = *panel.Grid->Self().GetAllInChildren<UIDailyQuestNotification>()[0];
    ASSERT_TRUE(line.Gauge);
    EXPECT_FLOAT_EQ(line.Gauge->GetValue(), 0.25f);
    EXPECT_EQ(line.ProgressText->Text, "5/20");

    // Finished elsewhere, say on another day's list: the lines go at the next setup, and the header with them.
    for (const Held<DailyQuest>& each : Quests())
        each->IsComplete = true;
    panel.SetupNotifications();
    RunFrames(2);
    // Setting IsComplete directly skips SetComplete, so no rewards screen may come up and pause
    // the game.
    EXPECT_FALSE(GameManager::GameIsPaused());
    EXPECT_FALSE(panel.Header->IsActive());
}

TEST_F(QuestScreens, DayPipsCountDownToTheLastDay) {
    struct Case {
        int Days, DaysGone;
        bool Complete;
        std::string Pips;
        bool LastDay;
    };
    // A filled pip is a day left and an unfilled one a day gone, with the gone days first: 3 days
    // with 1 gone give one unfilled and two filled. A complete quest shows all its pips filled. On
    // the last day there are no pips at all, and IsExpiringSoon speaks instead.
    const std::string filled = "<sprite=0>", unfilled = "<sprite=1>";
    for (const Case& row :
         {Case{1, 0, false, filled, false}, Case{1, 1, false, "", true},
          Case{3, 1, false, unfilled + filled + filled, false}, Case{3, 1, true, filled + filled + filled, false}}) {
        DailyQuest& quest = *Quests()[1];
        quest.DateAssigned = Morning;
        quest.Expiration = Morning + TimeSpan::Days(row.Days);
        quest.IsComplete = row.Complete;
        // Counted from Morning in each row, so the rows do not add up and their order does not
        // matter.
        Clock::Set(Morning + TimeSpan::Days(row.DaysGone));
        UIDailyQuest& card = Card();
        card.Quest = &quest;
        EXPECT_EQ(card.GetTimeRemainingText(), row.Pips) << row.Days << " days, " << row.DaysGone << " gone";
        EXPECT_EQ(card.IsExpiringSoon(), row.LastDay) << row.Days << " days, " << row.DaysGone << " gone";
    }
}

TEST_F(QuestScreens, TheCounterGrowsWithItsText) {
    UIDailyQuest& card = Card();
    // Two characters at 10 make 20, which is lifted to the minimum of 30, and five make 50. Nine
    // characters reach MaxChars and take the tighter spacing, 9 times 8, which is 72 and not 90.
    card.CharSpacing = 10;
    card.CharSpacingLots = 8;
    card.MaxChars = 9;
    card.MinSpacing = 30;
    for (const auto& [text, width] : {std::pair{"12", 30.f}, {"12/40", 50.f}, {"123/45678", 72.f}}) {
        card.CounterInfo.QuestText->Text = text;
        card.SetCounterWidth();
        EXPECT_EQ(card.CounterBG->Size.x, width) << text;
    }
}

} // namespace
} // namespace skerrow
