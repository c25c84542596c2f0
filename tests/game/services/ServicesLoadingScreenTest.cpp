/*
 * Spawns the services loading screen and records what its bar and text show over a stretch of game
 * time, then compares that history with the steps expected offline and signed in. The constructor
 * first puts up the main menu and the audio object that the screen works with. A services.yaml
 * naming an account folder is what makes the difference between the two cases.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/services/ServicesMenu.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The screen at the foot of the main menu, watched frame by frame.
class ServicesLoadingScreen : public EngineTest {
protected:
    ServicesLoadingScreen() {
        // The screen hands over to the list of profiles.
        MainMenuController::Instance =
            Spawn("components: {MainMenuController: {Menus: [./ProfileSelect]}}\nchildren: {ProfileSelect: {}}")
                .Get<MainMenuController>();
        Spawn("base: Services/AudioManager");
    }

    /// What the bar and the line show, each change once.
    static std::vector<std::pair<float, std::string>> Follow(float seconds) {
        SceneObject& screen = Spawn("base: UI/Screens/Screen_ServicesLoading", &Spawn("base: UI/Kit/Screen"));
        const auto& loading = screen.Require<UIServicesLoadingScreen>();
        std::vector<std::pair<float, std::string>> shown;
        // Counts each frame as one physics step.
        for (float left = seconds; left > 0; left -= Time::PhysicsStep) {
            // Read before the frame runs, so the state right after spawning is the first entry.
            std::pair now(loading.LoadingBar->Fill, loading.LoadingText->Text);
            // The test for empty comes first because back() needs an element. Only neighbours are
            // compared, so a state that returns later is listed again.
            if (shown.empty() || shown.back() != now)
                shown.push_back(std::move(now));
            RunFrames();
        }
        return shown;
    }
};

TEST_F(ServicesLoadingScreen, OfflineItTellsOfTheRequestAndItsAnswer) {
    // The match is exact: no sign-in or loading step may follow the refused request.
    EXPECT_THAT(Follow(1), ElementsAre(Pair(0.2f, "Sending Request"), Pair(0.4f, "Request Received? False")));
}

TEST_F(ServicesLoadingScreen, SignedInItFollowsTheDownloadOfEachSavedGame) {
    const Files::Path account = TemporaryFolder / "account";
    for (const char* name : {"Anne", "Mary"})
        ASSERT_FALSE(Files::WriteAtomically(account / "SavedGames" / fmt::format("{}.save", name), "0\nx\n"));
    ASSERT_FALSE(
        Files::WriteAtomically(Files::DataFolder() / "services.yaml", "GamesServicesFolder: " + account.string()));

    const auto shown = Follow(2);
    // Neither holds a profile.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THAT(shown, testing::Contains(Pair(0.8f, "Sign In Result? True")));
    // The bar starts anew for the downloads and shows the share already done: 0 of 2 for Anne, 1
    // of 2, or 0.5, for Mary. Other entries may lie between.
    EXPECT_THAT(shown, testing::IsSupersetOf({Pair(0.f, "Loading Anne"), Pair(0.5f, "Loading Mary")}));
}

} // namespace
} // namespace skerrow
