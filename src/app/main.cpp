/*
 * Starts the game from the command line and turns the outcome into an exit code, with a message on
 * stderr when something went wrong. The options are parsed first, then the data folder is set, and
 * only then does the play begin, which claims that folder. Content, claim and writable saves are
 * checked before the game loop is built, so those refusals come before it starts. Trouble with
 * content or saves during play is reported after the loop has been destroyed.
 */
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "game/core/BrinkoDebug.h"
#include "game/debug/DevelopmentRun.h"
#include "game/profile/PlayerProfile.h"
#include "game/profile/save/SaveTrouble.h"
#include "platform/GameLoop.h"
#include "platform/LaunchTimes.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

namespace {

using namespace skerrow;

constexpr std::string_view FirstScene = "Consent";
// Bounds each side by itself. The check and the message about a bad size both use it, so they
// cannot drift apart.
constexpr int LargestWindowSide = 16384;

int Play(const WindowOptions& options, const std::string& gamepadPipe) {
    // A program copied away from its share/skerrow would otherwise fail on its first file.
    if (std::error_code ignored; !std::filesystem::is_directory(Files::ContentFolder() / "scenes", ignored)) {
        fmt::print(stderr, "Skerrow cannot find its content in {}: start the installed or built game itself.\n",
                   Files::ContentFolder().string());
        return EXIT_FAILURE;
    }
    // Claimed before the loop starts, because two games saving into one folder would overwrite
    // each other's files. A second game can run with another `--data-dir`.
    if (!Files::ClaimDataFolder()) {
        fmt::print(stderr, "Skerrow is already running with the saves in {}.\n", Files::DataFolder().string());
        return EXIT_FAILURE;
    }
    // The profiles' own folder may refuse what the data folder takes, such as when it is mounted read-only.
    Files::RequireWritableFolder(Files::DataFolder() / "Saves");
    // Seeded from the system's random source before the loop exists, so that what is drawn during
    // play differs from launch to launch.
    Random = RandomStream(std::random_device()());
    // Stands outside the block because the message is printed after the loop has gone.
    std::string unreadable;
    {
        // The loop lives exactly as long as this block: its destructor runs at the closing brace,
        // and the checks below rely on that.
        GameLoop loop(options);
        if (!gamepadPipe.empty())
            loop.AttachPipedGamepad(gamepadPipe);
        DevelopmentRun::Begin();
        // If the first scene does not load, the loop never runs, and the check after the block
        // reports the file that could not be read, if one was noted.
        if (Scene::LoadNow(FirstScene)) {
            LaunchTimes::Mark("scene");
            loop.Run();
        }
        // Quitting forgets it.
        unreadable = Scene::UnreadableFile();
    }
    // Comes before the check of the saves, so if both went wrong only the damaged content is
    // reported.
    if (!unreadable.empty()) {
        fmt::print(stderr,
                   "Skerrow cannot go on, because a file of its content is missing or damaged ({}): install "
                   "the game again.\n",
                   unreadable);
        return EXIT_FAILURE;
    }
    // Quitting saves as well, so this is known only once the loop has gone.
    if (const std::string& failure = SaveTrouble::LastFailureOfProcess(); !failure.empty()) {
        fmt::print(stderr, "The game's last save failed, because {}: what was played since the save before is lost.\n",
                   failure);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/// Reads a window size such as "1280x720".
std::optional<glm::ivec2> ReadWindowSize(std::string_view text) {
    // Splits at the first x. In `1280x720x2` the height is then `720x2`, where reading stops after
    // 720, short of the end, so the size is refused.
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    glm::ivec2 size{};
    // A figure has to be used up to its last character, so `720px` is refused; from_chars also
    // takes no leading space or plus sign. An empty figure, as in `x720`, and one too large for an
    // int come back as errors. The range then lets 1 and 16384 through, but not 0 or 16385.
    const auto read = [](std::string_view figure, int& into) {
        const auto [end, failure] = std::from_chars(figure.data(), figure.data() + figure.size(), into);
        return failure == std::errc() && end == figure.data() + figure.size() && into > 0 && into <= LargestWindowSide;
    };
    if (!read(text.substr(0, cross), size[0]) || !read(text.substr(cross + 1), size[1]))
        return std::nullopt;
    return size;
}

} // namespace

int main(int argc, char** argv) {
    // Comes first so that the time spent on the options is measured too. Whether the marks are to
    // be printed is known only after parsing.
    LaunchTimes::Mark("main");
    WindowOptions window{.Title = "Skerrow"};
    std::string dataFolder;
    std::string sizeText;
    bool printsLaunchTimes = false;
    std::string gamepadPipe;

    CLI::App commandLine("Skerrow, a pirate action game.", "skerrow");
    // The two texts are joined by the compiler, so SKERROW_VERSION has to be a string literal.
    commandLine.set_version_flag("--version", "Skerrow " SKERROW_VERSION);
    // Read before `--data-dir` can change it, so the help names the standard folder. If there is
    // none, the help shows just the word FOLDER.
    const std::string standardFolder = Files::DataFolder().string();
    commandLine.add_option("--data-dir", dataFolder, "Where saves and settings live")
        ->option_text(standardFolder.empty() ? "FOLDER" : fmt::format("FOLDER [{}]", standardFolder));
    // A bare `--size` is let through the parser, because zero values are allowed. It then fails in
    // ReadWindowSize and gets the same message as a malformed size.
    commandLine.add_option("--size", sizeText, "The size of the window, such as 1280x720")
        ->option_text("WxH")
        ->expected(0, 1);
    commandLine.add_flag("--fullscreen", window.Fullscreen, "Fill the desktop");
    // Parsing writes straight into the game's own switches, so they are set before any of the game
    // starts.
    commandLine.add_flag("--develop", BrinkoDebug::IsDevelopmentRun,
                         "Add the developers' console, cheat panel and counters");
    commandLine.add_flag(
        "--print-ship", BrinkoDebug::PrintsShip,
        "Print the ship's place, heading, health, kind and ability, and the chests and enemies near, each second, for "
        "scripts");
    commandLine
        .add_option("--gamepad-pipe", gamepadPipe,
                    "Plug in a gamepad that takes its presses from this named pipe, for scripts")
        ->option_text("FIFO");
    commandLine.add_flag("--print-launch-times", printsLaunchTimes,
                         "Print how long the way from launch to the first frame took, for measuring");
    commandLine.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("{} (skerrow --help lists the options).\n", error.what());
    });
    // The macro returns from main by itself, on a wrong option as well as after `--help` or
    // `--version`, so nothing below runs in those cases.
    CLI11_PARSE(commandLine, argc, argv);

    LaunchTimes::SetPrinted(printsLaunchTimes);
    // Asks whether the option was given, not whether it has a text, since a bare `--size` would
    // otherwise be ignored silently.
    if (commandLine.count("--size") > 0) {
        const auto size = ReadWindowSize(sizeText);
        if (!size) {
            fmt::print(stderr,
                       "--size takes the window's width and height, whole numbers up to {} joined by an x, such as "
                       "--size 1280x720.\n",
                       LargestWindowSide);
            return EXIT_FAILURE;
        }
        window.Size = *size;
    }
    // Covers setting the folder as well as the whole of the play, so a standard exception from
    // either ends in one line on stderr and a failing exit code instead of an abrupt termination.
    try {
        Files::SetDataFolder(dataFolder);
        return Play(window, gamepadPipe);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
