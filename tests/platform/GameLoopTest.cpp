/*
 * Runs the whole game loop in child processes and reads what happened from their stderr. Play
 * opens the loop with a chosen video driver and spawns a Witness, whose hooks print a word each;
 * EXPECT_EXIT then matches the words and their order, along with the exit code. The last test
 * needs no window and checks how the quality level is kept between launches.
 */
#include "platform/GameLoop.h"

#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>

#include <csignal>

namespace skerrow {
namespace {

void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

/// Writes its hooks to stderr, and does something in its first frame.
class Witness : public Component {
    REFLECTED(Witness);

public:
    void (*Act)() = nullptr;

protected:
    void OnUpdate() override {
        fmt::print(stderr, "frame,");
        Act();
    }
    void OnFocus(bool focused) override {
        fmt::print(stderr, "{},", focused ? "focus" : "blur");
        // Losing the focus does not end the loop by itself, so a quit is queued here for the test
        // whose act does nothing else.
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
    void OnQuit() override { fmt::print(stderr, "quit"); }
};

REFLECT(Witness, Component);

/// Each window opens in a process of its own, since screenshots keep one open in this one.
class GameLoopDeathTest : public EngineTest {
protected:
    // In this style the child starts the test program afresh instead of carrying on from a fork of
    // this process.
    GameLoopDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    [[noreturn]] void Play(const char* driver, void (*act)()) const {
        SDL_setenv("SDL_VIDEODRIVER", driver, 1);
        SDL_setenv("ALSOFT_DRIVERS", "null", 1);
        int status = EXIT_SUCCESS;
        try {
            GameLoop loop({.Size = glm::ivec2(0, 0)});
            SpawnWith<Witness>().Act = act;
            loop.Run();
        } catch (const std::runtime_error& failure) {
            fmt::print(stderr, "{}", failure.what());
            status = EXIT_FAILURE;
        }
        // _Exit runs no destructors, so the fixture's folder has to be removed by hand first.
        std::filesystem::remove_all(TemporaryFolder);
        std::_Exit(status);
    }
};

TEST_F(GameLoopDeathTest, EveryWayOutLosesFocusOnceBeforeQuitting) {
    // The plus turns each lambda into a plain function pointer, giving the list a single element
    // type.
    const auto ways = {+[] { std::raise(SIGINT); }, +[] { std::raise(SIGTERM); }, &Engine::RequestQuit,
                       +[] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); }};
    for (const auto leave : ways)
        EXPECT_EXIT(Play("offscreen", leave), testing::ExitedWithCode(EXIT_SUCCESS), "^[^,]*frame,blur,quit$");
}

TEST_F(GameLoopDeathTest, WithoutOpenGlItSaysSo) {
    // The null act is never called, since GameLoop throws before the Witness is spawned.
    EXPECT_EXIT(Play("dummy", nullptr), testing::ExitedWithCode(EXIT_FAILURE), "needs OpenGL ES 3.0");
}

TEST_F(GameLoopDeathTest, TheDisplaySleepsOnlyWhenTheGameLetsIt) {
    // Each frame says whether the system may sleep, as the setting stood after the frame before.
    const auto act = +[] {
        static int frame = 0;
        fmt::print(stderr, "{},", SDL_IsScreenSaverEnabled() ? "may" : "awake");
        // The first frame prints "awake" and lets the system decide, the second prints "may" and
        // forbids sleep, the third prints "awake" and quits.
        switch (frame++) {
        case 0: return Screen::SetSleep(Screen::Sleep::AsTheSystemSays);
        case 1: return Screen::SetSleep(Screen::Sleep::Never);
        default: return Engine::RequestQuit();
        }
    };
    EXPECT_EXIT(Play("offscreen", act), testing::ExitedWithCode(EXIT_SUCCESS),
                "^[^,]*frame,awake,frame,may,frame,awake,blur,quit$");
}

using KeptQuality = EngineTest;

TEST_F(KeptQuality, SoftwareStartsLowButThePlayersChoiceLasts) {
    Quality::SetSoftwareRendered(true);
    QualityFile firstLaunch;
    EXPECT_EQ(Quality::Level(), 0);
    Quality::SetLevel(3);
    firstLaunch.SaveIfChanged();

    // Changes the level in memory only, so that the 3 below can come only from the file.
    Quality::SetLevel(1);
    const QualityFile secondLaunch;
    EXPECT_EQ(Quality::Level(), 3);
}

} // namespace
} // namespace skerrow
