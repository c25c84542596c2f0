/*
 * Plays several installations of the game against one account and checks what passes between them.
 * Launch resets the engine, switches to the data folder of the installation and signs in, so a
 * save can reach the next installation only through the account folder. Other tests cover a
 * service that fails to start, achievements and leaderboards, and the local services that need no
 * account: the analytics log and notifications.
 */
#include "game/profile/PlayerProfile.h"
#include "game/services/Achievements.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/BrinkoNetworkManager.h"
#include "game/services/BrinkoNotificationsManager.h"
#include "game/services/BrinkoServicesManager.h"
#include "platform/services/GamesService.h"
#include "platform/services/Notifications.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using testing::HasSubstr;

class GamesServices : public EngineTest {
protected:
    GamesServices() { std::filesystem::create_directories(Account); }

    /// Starts the game of one installation, up to its sign-in.
    void Launch(std::string_view installation, bool withAccount = true) {
        Engine::Reset();
        // A folder of its own for each installation means that a second launch under the same name
        // finds the local saves of the first.
        Files::SetDataFolder(TemporaryFolder / installation);
        const std::string settings = withAccount ? "GamesServicesFolder: " + Account.string() : "";
        // The write returns an error, so false means that it succeeded. Without an account the
        // file is empty and no service is configured.
        ASSERT_FALSE(Files::WriteAtomically(Files::DataFolder() / "services.yaml", settings));
        Spawn("base: Services/AudioManager");
        BrinkoNetworkManager::CheckForInternetConnection([] { BrinkoServicesManager::Initialize(); });
        // The result is not checked, because a launch without an account cannot sign in and simply
        // uses up the second.
        RunUntil([] { return BrinkoServicesManager::Authenticated(); }, 1);
    }

    // The order matters: the profile is created, listed and loaded before its kills are set, and
    // it is saved locally before SaveGame sends it to the account. The half seconds give the
    // creation and the upload time to run.
    static void CreateAndPlay(std::string name, int kills) {
        StartUnhostedRoutine(Create(name));
        RunSeconds(0.5f);
        PlayerProfile::RefreshSystemProfiles();
        PlayerProfile::LoadProfile(name);
        PlayerProfile::LoadedProfile->TotalShipsKilled = kills;
        PlayerProfile::SaveProfile();
        BrinkoServicesManager::SaveGame();
        RunSeconds(0.5f);
    }

    // The name is taken by value because the coroutine goes on after this call returns, when a
    // reference could dangle.
    static Routine Create(std::string name) { co_await PlayerProfile::CreateProfile(name); }

    // Lets a second pass for downloads to arrive, then reads the profiles again from this
    // installation and gives their kills by name.
    static std::map<std::string, int> KillsByProfile() {
        RunSeconds(1);
        PlayerProfile::RefreshSystemProfiles();
        std::map<std::string, int> kills;
        for (const PlayerProfile* profile : PlayerProfile::ProfilesOnSystem)
            kills[profile->PlayerName] = profile->TotalShipsKilled;
        return kills;
    }

    static std::string SeenLast(const std::vector<std::pair<float, std::string>>& seen) {
        return seen.empty() ? "" : seen.back().second;
    }

    // Lies beside the folders of the installations, so it outlasts each relaunch within a test. It
    // is set before the constructor's body creates it.
    const Files::Path Account = TemporaryFolder / "account";
};

TEST_F(GamesServices, TwoInstallationsExchangeSavesPastOneThatIsUnreadable) {
    Launch("desk");
    CreateAndPlay("Anne", 7);
    CreateAndPlay("Zoë", 9);
    // The name sorts between Anne and Zoë, so a download that stopped at the unreadable save would
    // miss Zoë.
    ASSERT_FALSE(Files::WriteAtomically(Account / "SavedGames/Broken.save", "rubbish"));

    Launch("laptop");
    EXPECT_EQ(KillsByProfile(), (std::map<std::string, int>{{"Anne", 7}, {"Zoë", 9}}));
    EXPECT_TRUE(BrinkoServicesManager::FinishedLoadingSavedGames);
}

TEST_F(GamesServices, ADeleteDuringTheDownloadRemovesOnlyItsOwnSavedGame) {
    Launch("desk");
    CreateAndPlay("Anne", 1);
    CreateAndPlay("Mary", 2);

    Launch("laptop");
    // A single frame leaves the download under way when the deletes come in.
    RunFrames();
    BrinkoServicesManager::DeleteGame("Mary");
    BrinkoServicesManager::DeleteGame("../../desk/services.yaml");
    // A missing profile would read as 0 here, so the 1 also shows that Anne's save has arrived.
    EXPECT_EQ(KillsByProfile()["Anne"], 1);
    EXPECT_EQ(Files::List(Account / "SavedGames", ".save"), std::vector{Account / "SavedGames/Anne.save"});
}

TEST_F(GamesServices, AnUploadAtSignInWaitsForTheNewerCloudCopyInsteadOfReplacingIt) {
    Launch("laptop", false);
    CreateAndPlay("Anne", 1);
    // The hour makes the desk's save with 7 kills clearly newer than the laptop's save with 1.
    Clock::Advance(TimeSpan::Hours(1));
    Launch("desk");
    CreateAndPlay("Anne", 7);

    Launch("laptop");
    // Asks for an upload of the old local save right after the sign-in, before the newer copy has
    // been fetched.
    BrinkoServicesManager::SaveGame("Anne");
    EXPECT_EQ(KillsByProfile()["Anne"], 7);
    // The phone has no saves of its own, so its 7 must come from the account and proves that the
    // copy there was not overwritten.
    Launch("phone");
    EXPECT_EQ(KillsByProfile()["Anne"], 7);
}

TEST_F(GamesServices, TheDownloadReportsEachSavedGameAsItBeginsAndThenFinishesOnce) {
    Launch("desk");
    for (const char* name : {"Anne", "Mary", "Zoë"})
        CreateAndPlay(name, 1);

    Launch("laptop");
    int finished = 0;
    BrinkoServicesManager::OnLoadSavedGamesFinshed.Add(Owner(), [&] { ++finished; });
    std::vector<std::pair<float, std::string>> seen;
    // Each turn waits until the file name differs from the last one recorded or the download
    // finishes. A wait that runs out after two seconds also ends the loop, so a stalled download
    // cannot hang the test.
    while (
        RunUntil([&] { return finished > 0 || BrinkoServicesManager::SavedProgress.Filename != SeenLast(seen); }, 2) &&
        !finished)
        seen.emplace_back(BrinkoServicesManager::SavedProgress.Progress, BrinkoServicesManager::SavedProgress.Filename);
    // One more second would reveal a second finishing event.
    RunSeconds(1);

    using testing::FloatNear, testing::Pair;
    // Progress is the share of files finished before the named one begins: 0, 1/3 and 2/3 for
    // three saves.
    EXPECT_THAT(seen, testing::ElementsAre(Pair(0, "Anne"), Pair(FloatNear(1 / 3.f, 1e-5), "Mary"),
                                           Pair(FloatNear(2 / 3.f, 1e-5), "Zoë")));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(BrinkoServicesManager::ShouldTryLoadSavedGames);
    EXPECT_TRUE(BrinkoServicesManager::AllSavedFilenames.empty());
}

TEST_F(GamesServices, AServiceThatFailsToStartStillSignsInButOnlyOnce) {
    struct Failing : FolderGamesService {
        using FolderGamesService::FolderGamesService;
        void Activate() override { throw std::runtime_error("no service"); }
    };
    // The service is put in place by hand, as Launch would choose one from the settings.
    GamesService::Current() = std::make_shared<Failing>(Account);
    BrinkoNetworkManager::HasInternet = true;
    int signIns = 0;
    BrinkoServicesManager::OnSignInFinished.Add(Owner(), [&] { ++signIns; });
    BrinkoServicesManager::Initialize();
    EXPECT_TRUE(RunUntil([] { return BrinkoServicesManager::FinishedLoadingSavedGames; }, 1));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("BrinkoServicesManager.Initialize error: no service"));

    // Another call once signed in writes a message and raises no further event.
    BrinkoServicesManager::Initialize();
    RunSeconds(1);
    EXPECT_EQ(signIns, 1);
    EXPECT_THAT(Messages, testing::Contains("BrinkoServicesManager.Initialize: Already Authenticated!"));
}

TEST_F(GamesServices, AchievementsAndBestScoresAreKeptInTheAccount) {
    Launch("desk");
    CreateAndPlay("Anne", 7);
    BrinkoServicesManager::PostToLeaderboard();
    // The score of 3 comes after the profile's 7 and must not replace it, because the board keeps
    // the best.
    BrinkoServicesManager::PostToLeaderboard(BrinkoLeaderboards::SCOURGE_SEVEN_SEAS, 3);
    BrinkoServicesManager::IncrementAchievement(Achievements::KrakensKilled, 2);
    RunFrames(2);

    Launch("laptop");
    // Adds to the 2 krakens counted on the desk, so the account ends at 3.
    BrinkoServicesManager::IncrementAchievement(Achievements::KrakensKilled, 1);
    BrinkoServicesManager::ShowAchievements();
    RunSeconds(6);
    EXPECT_THAT(*Files::Read(Account / "achievements.txt"), HasSubstr("krakens_killed 3"));
    EXPECT_THAT(*Files::Read(Account / "leaderboards.txt"), HasSubstr("scourge_seven_seas 7"));
}

TEST_F(GamesServices, TheGameOverReportGivesEachAchievementThatTheAccountHolds) {
    Launch("desk");
    BrinkoServicesManager::IncrementAchievement(Achievements::KrakensKilled, 2);
    BrinkoServicesManager::ReportAchievementProgress(Achievements::ForDefeating(E_BOSS_TYPE::CRAB));
    RunFrames(3);
    BrinkoServicesManager::GameOver();
    RunFrames(3);
    const std::string log = *Files::Read(AnalyticsLog::File());
    // The step is a percentage of the goal: two krakens stand at 40 and the unlocked crab at 100.
    EXPECT_THAT(log, HasSubstr(R"("stepIndex":40,"achievementID":"krakens_killed")"));
    EXPECT_THAT(log, HasSubstr(R"("stepIndex":100,"achievementID":"crab_defeated")")) << "an unlocked one too";
    EXPECT_THAT(log, testing::Not(HasSubstr(R"("achievementID":"coins_collected")")))
        << "one that the account does not hold is not reported";
}

TEST_F(GamesServices, WithNothingConfiguredTheGameIsOfflineAndUploadsNothing) {
    Launch("desk", false);
    CreateAndPlay("Anne", 1);
    EXPECT_FALSE(BrinkoNetworkManager::HasInternet || BrinkoServicesManager::Authenticated());
    EXPECT_TRUE(std::filesystem::is_empty(Account));
}

using LocalServices = EngineTest;

TEST_F(LocalServices, AnalyticsAreLinesOfJsonInAFileThatStaysSmall) {
    // Writes at least 600,000 characters. The file must stay within its limit, and the events
    // after the flood must still be in it.
    for (int i = 0; i < 600; ++i)
        BrinkoAnalyticsManager::ScreenVisit(std::string(1000, 'x'));
    BrinkoAnalyticsManager::ChestAcquired(E_ITEM_SOURCE::SPIN_TO_WIN, E_ITEM_RARITY::RARE, 1);
    BrinkoAnalyticsManager::PrizeAcquired("a\"\n");

    const std::string log = *Files::Read(AnalyticsLog::File());
    EXPECT_LE(log.size(), AnalyticsLog::LargestFile);
    EXPECT_THAT(log, HasSubstr(R"("source":"SPIN_TO_WIN","rarity":"RARE","count":"1"})"));
    EXPECT_THAT(log, testing::EndsWith("\"prizeID\":\"a\\u0022\\u000a\"}\n"));
}

TEST_F(LocalServices, ANotificationIsReplacedByIdAndDeliveredWhenDue) {
    // Both notifications use ID 7, so the one due in three hours replaces the one due in one.
    for (const int hours : {1, 3})
        BrinkoNotificationsManager::Instance()->SchedulePendingNotification(7, E_NOTIFICATION_CHANNEL::NEWS, "Ahoy", "",
                                                                            Clock::Now() + TimeSpan::Hours(hours));
    Clock::Advance(TimeSpan::Hours(2));
    Notifications::DeliverDue();
    // After two hours the first time has passed, yet the entry is still pending, so the later time
    // is in force. At four hours it is delivered and gone.
    EXPECT_EQ(Notifications::Pending().at(7).Group, "news_channel2");

    Clock::Advance(TimeSpan::Hours(2));
    Notifications::DeliverDue();
    EXPECT_TRUE(Notifications::Pending().empty());

    BrinkoNotificationsManager& manager = *BrinkoNotificationsManager::Instance();
    EXPECT_EQ(manager.Self().Name, "NOTIFICATION_MANAGER");
    // The value 9 names no channel, and the notification falls back to game_channel0. It is due at
    // once but stays pending, because DeliverDue is not called again.
    manager.SchedulePendingNotification(8, static_cast<E_NOTIFICATION_CHANNEL>(9), "Ahoy", "", Clock::Now());
    EXPECT_EQ(Notifications::Pending().at(8).Group, "game_channel0");
    EXPECT_EQ(Notifications::IconFile(Notifications::Pending().at(8).LargeIcon).filename(), "icon_large.svg");
}

} // namespace
} // namespace skerrow
