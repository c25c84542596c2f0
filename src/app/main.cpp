#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/BrinkoDebug.h"
#include "platform/GameLoop.h"
#include "platform/LaunchTimes.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <random>

namespace {

using namespace skerrow;

constexpr std::string_view FirstScene = "Consent";
constexpr int LargestWindowSide = 16384;

int Play(const WindowOptions& options) {
    if (!Files::ClaimDataFolder()) {
        fmt::print(stderr, "Skerrow is already running with the saves in {}.\n", Files::DataFolder().string());
        return EXIT_FAILURE;
    }
    Random = RandomStream(std::random_device()());
    GameLoop loop(options);
    if (!Scene::LoadNow(FirstScene))
        return EXIT_FAILURE;
    LaunchTimes::Mark("scene");
    loop.Run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    LaunchTimes::Mark("main");
    WindowOptions window{.Title = "Skerrow"};
    std::string dataFolder;
    std::vector<int> size;
    bool printsLaunchTimes = false;

    CLI::App commandLine("Skerrow, a pirate action game.", "skerrow");
    commandLine.set_version_flag("--version", "Skerrow " SKERROW_VERSION);
    commandLine.add_option("--data-dir", dataFolder, "Where saves and settings live")
        ->option_text(fmt::format("FOLDER [{}]", Files::DataFolder().string()));
    commandLine.add_option("--size", size, "The size of the window, such as 1280x720")
        ->option_text("WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(0, LargestWindowSide));
    commandLine.add_flag("--fullscreen", window.Fullscreen, "Fill the desktop");
    commandLine.add_flag("--develop", BrinkoDebug::IsDevelopmentRun, "Show the developers' test buttons");
    commandLine.add_flag("--print-ship", BrinkoDebug::PrintsShip,
                         "Print the ship's place, heading and health and the chests afloat each second, for scripts");
    commandLine.add_flag("--print-launch-times", printsLaunchTimes,
                         "Print how long the way from launch to the first frame took, for measuring");
    commandLine.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("{} (skerrow --help lists the options).\n", error.what());
    });
    CLI11_PARSE(commandLine, argc, argv);

    LaunchTimes::SetPrinted(printsLaunchTimes);
    if (!size.empty())
        window.Size = {size[0], size[1]};
    try {
        Files::SetDataFolder(dataFolder);
        return Play(window);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
