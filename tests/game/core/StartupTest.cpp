/*
 * Follows a launch from the consent scene to the menu, with the things that can differ on the way:
 * a weak device, a lent quality level, unreadable scene files, a missing profile and time spent
 * away. The tests set the device, clock, preferences or content folder first, then load a scene or
 * spawn the object concerned, and run frames until the outcome shows. Some of that state is static
 * and outlives a test, so it has to be put back at the end.
 */
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/render/Quality.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/managers/BrinkoApplicationStateManager.h"
#include "game/core/managers/BrinkoLevelLoadManager.h"
#include "game/core/managers/BrinkoLightManager.h"
#include "game/core/statics/Device.h"
#include "game/menus/loading/Screen_Loading.h"
#include "platform/DeviceFigures.h"
#include "platform/QualityFile.h"
#include "tests/support/EngineTest.h"

namespace skerrow {
namespace {

using Startup = EngineTest;

TEST_F(Startup, AWeakDeviceReachesTheMenuThroughThePlainIntro) {
    ThisDevice.ProcessorCount = 2;
    // With consent already given, the consent scene moves on by itself.
    BrinkoPlayerPrefs::SetHasConsented(true);
    Scene::LoadNow("Consent");
    RunFrames(3);
    EXPECT_EQ(Scene::Name(), "Intro_Small");
    EXPECT_FALSE(Scene::FindNamed("Rich"));
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "MainMenu"; }));
}

// A weak computer builds the world at its lightest level; a launch after one that ended there draws at the chosen one.
TEST_F(Startup, TheLevelLentWhileTheWorldIsBuiltIsNotKeptAsThePlayers) {
    ThisDevice.ProcessorCount = 2;
    ASSERT_LE(BrinkoStatics::GetOptimalQualitySetting(), 1);
    QualityFile firstLaunch;
    Quality::SetLevel(3);
    // Stores 3 as the player's own choice before anything lowers the level.
    firstLaunch.SaveIfChanged();

    SpawnCopy(Resources::Require<Screen_Loading>("UI/Screens/Screen_Loading"));
    EXPECT_EQ(Quality::Level(), BrinkoStatics::GetOptimalQualitySetting());
    // Saves while the lent level is in force. This must not replace the 3 on file.
    firstLaunch.SaveIfChanged();

    // Moves the live level away from 3, so that finding 3 again can only come from the file read
    // by the next launch.
    Quality::SetLevel(0);
    const QualityFile nextLaunch;
    EXPECT_EQ(Quality::Level(), 3);
}

TEST_F(Startup, AMissingOrDamagedSceneFileEndsTheGameAtOnceNamingIt) {
    const Files::Path folder = Files::MakeTemporaryFolder("skerrow-scenes");
    // The real resources and settings are linked in, so that only the scenes differ from a normal
    // launch.
    std::filesystem::create_directory_symlink(std::filesystem::canonical(Files::ContentFolder() / "resources"),
                                              folder / "resources");
    std::filesystem::create_directory_symlink(std::filesystem::canonical(Files::ContentFolder() / "settings"),
                                              folder / "settings");
    // The call returns an error, if any, so false means that the file was written.
    ASSERT_FALSE(Files::WriteAtomically(folder / "scenes" / "Damaged.yaml", "children: [\x01\xff {"));
    Files::SetContentFolder(folder);
    for (const char* scene : {"Missing", "Damaged"}) {
        SCOPED_TRACE(scene);
        // Clears the quit request of the previous round, so that each scene has to cause its own.
        Engine::Reset();
        Scene::Load(scene);
        RunFrames(2);
        EXPECT_TRUE(Engine::IsQuitRequested());
        EXPECT_THAT(Scene::UnreadableFile(), testing::HasSubstr(fmt::format("content/scenes/{}.yaml", scene)));
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the sentence for the player is all that is said";
    }
    // Put back before the folder is deleted, as later loads would otherwise look in a folder that
    // is gone.
    Files::SetContentFolder({});
    std::filesystem::remove_all(folder);
}

TEST_F(Startup, TimeAwayIsInWholeSecondsAndNeverNegative) {
    Clock::Set(DateTime::Of({2030, 6, 3}));
    BrinkoPlayerPrefs::SetHasDiedOnce(true);
    SpawnWith<BrinkoApplicationStateManager>();
    // A second manager must remove itself; two of them would report each change twice.
    const Ref<Component> second = SpawnWith<BrinkoApplicationStateManager>();
    std::vector<std::pair<bool, int>> changes;
    BrinkoApplicationStateManager::OnApplicationStateChangedEvent.Add(
        Owner(), [&](bool isBack, int seconds) { changes.emplace_back(isBack, seconds); });

    // 95.7 seconds are reported as 95. The negative value stands for a clock set back during the
    // absence and is reported as 0.
    for (const double away : {95.7, -3600.0}) {
        Engine::SetFocus(false);
        Clock::Advance(TimeSpan::Seconds(away));
        Engine::SetFocus(true);
    }
    RunFrames();
    EXPECT_EQ(changes, (decltype(changes){{false, 0}, {true, 95}, {false, 0}, {true, 0}}));
    EXPECT_FALSE(second);
    EXPECT_FALSE(BrinkoPlayerPrefs::HasDiedOnce());
    // The event is static, while its listener refers to a list that ends with this test.
    BrinkoApplicationStateManager::OnApplicationStateChangedEvent.Clear();
}

TEST_F(Startup, TheSeaIsRefusedWithoutAProfileButTheMenuLoads) {
    EXPECT_FALSE(BrinkoLevelLoadManager::LoadGameScene());
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Failed to load random world, no profile loaded!"});
    // Inactive objects are searched too, so a loading screen that was created but hidden would
    // also be found.
    EXPECT_FALSE(Scene::Find<Screen_Loading>(Inactive::Include));

    Scene::LoadNow("Consent");
    RunFrames(3);
    EXPECT_TRUE(BrinkoLevelLoadManager::LoadMainMenu());
    EXPECT_TRUE(RunUntil([] { return Scene::Name() == "MainMenu"; }));
    EXPECT_FALSE(Scene::Find<Screen_Loading>(Inactive::Include));
}

TEST_F(Startup, ThePreviewLightNeedsShadows) {
    const BrinkoLightManager& light = SpawnCopy(Resources::Require<BrinkoLightManager>("Sea/Sun"));
    // Without shadows comes first: the light has not been turned yet, so the check can tell that
    // it stayed where it was.
    for (const bool shadows : {false, true}) {
        BrinkoPlayerPrefs::SetShowShadows(shadows);
        BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::SHIP);
        EXPECT_EQ(AngleBetween(light.Self().Rotation(), light.ShipRotation) < 1, shadows);
    }
}

} // namespace
} // namespace skerrow
