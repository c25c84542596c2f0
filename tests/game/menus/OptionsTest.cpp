/*
 * Checks that pausing into the options lets the display follow the system's sleep setting, and
 * that going back resumes play and keeps the display awake again.
 */
#include "game/menus/options/UIOptionsMenu.h"

#include "engine/render/Screen.h"
#include "engine/ui/Panel.h"
#include "game/hud/InGameHUD.h"
#include "platform/services/AnalyticsLog.h"
#include "tests/support/SeaTest.h"

namespace skerrow {
namespace {

using Options = SeaTest;

TEST_F(Options, PausedAtTheOptionsTheDisplayMayRestAndBackAtSeaItStaysAwake) {
    ASSERT_EQ(Screen::SleepSetting(), Screen::Sleep::Never);
    InGameHUD::Instance->PauseGame();
    RunFrames();
    const Ref<UIOptionsMenu> options = Scene::Find<UIOptionsMenu>();
    ASSERT_TRUE(options);
    EXPECT_TRUE(GameManager::GameIsPaused());
    EXPECT_EQ(Screen::SleepSetting(), Screen::Sleep::AsTheSystemSays);
    // Read back from the log's file, so the entry for the pause screen must have reached the disk
    // by now.
    EXPECT_THAT(*Files::Read(AnalyticsLog::File()), testing::HasSubstr(R"("screenName":"Pause","standard":true)"))
        << "the options are one of the standard screens";

    options->GoBack();
    RunFrames();
    EXPECT_FALSE(GameManager::GameIsPaused());
    EXPECT_EQ(Screen::SleepSetting(), Screen::Sleep::Never);
}

} // namespace
} // namespace skerrow
