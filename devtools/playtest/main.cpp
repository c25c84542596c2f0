#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/pilot/Pilot.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "devtools/playtest/soak/Soak.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"

#include <CLI/CLI.hpp>

using namespace skerrow;
using namespace skerrow::playtest;

namespace {

template <class Kind>
void ListWords(std::string_view heading) {
    fmt::print("{}\n", heading);
    for (const auto& [name, term] : Kind::All())
        fmt::print("  {:<42}{}\n", term->Usage, term->Help);
}

void Run(Playthrough& play, const ScriptLine& line) {
    if (play.Settings.Verbose)
        fmt::print("> {}\n", line.Text);
    try {
        Arguments arguments(line.Words);
        Command::Named(arguments.Text()).Run(play, arguments);
        arguments.ExpectEnd();
        play.FailOnErrors();
    } catch (const std::exception& failure) {
        throw Failure(fmt::format("{}: {}\n    {}", line.Place, failure.what(), Trim(line.Text)));
    }
}

bool Play(Playthrough& play, const Files::Path& file) {
    try {
        const std::vector<ScriptLine> script = ReadScript(file);
        const auto starts = [](const ScriptLine& line) { return line.Words.front().Text == "start"; };
        // A development run is one from its launch, so `develop` comes before the game starts.
        const auto develops = [](const ScriptLine& line) { return line.Words.front().Text == "develop"; };
        const auto body = std::ranges::find_if_not(script, develops);
        for (auto line = script.begin(); line != body; ++line)
            Run(play, *line);
        if (body == script.end() || !starts(*body))
            play.Start(play.Settings.Scene);
        for (auto line = body; line != script.end(); ++line)
            Run(play, *line);
        play.Close();
    } catch (const std::exception& failure) {
        fmt::print("{}\n", failure.what());
        play.ScreenshotFailure();
        fmt::print("FAILED {}\n", file.string());
        return false;
    }
    fmt::print("passed {} in {} frames\n", file.string(), play.FrameMilliseconds().Count());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App line("Plays Skerrow from a script, without window or sound.");
    Options options;
    Files::Path script;
    double soakMinutes = 0;
    bool listWords = false;
    bool careless = false;
    int soakRetries = 0;
    std::pair<int, int> size{Screen::Width(), Screen::Height()};

    CLI::App* task = line.add_option_group("What to do")->require_option(1);
    task->add_option("script", script, "A .play file")->check(CLI::ExistingFile);
    task->add_option("--soak", soakMinutes, "Let the pilot play for so many minutes")->check(CLI::PositiveNumber);
    task->add_flag("--words", listWords, "List the commands and probes");
    line.add_flag("--careless", careless, "Have the soak's pilot charge the enemy and never stop to mend");
    line.add_option("--retries", soakRetries, "In a soak, sink the ship on purpose so many times")
        ->check(CLI::NonNegativeNumber);
    line.add_option("--seed", options.Seed, "The same seed gives the same run")->capture_default_str();
    line.add_option("--scene", options.Scene, "Where the game starts")->capture_default_str();
    line.add_option("--size", size, "The screen, as WxH")->delimiter('x');
    line.add_option("--data-dir", options.DataFolder, "Keep saves here instead of in a temporary folder");
    line.add_option("--shots", options.ScreenshotFolder, "Where screenshots go")->capture_default_str();
    line.add_flag("--verbose", options.Verbose, "Show each command and the whole log");
    CLI11_PARSE(line, argc, argv);

    if (listWords) {
        ListWords<Command>("Commands");
        ListWords<Probe>("Probes");
        return 0;
    }
    options.ScriptFolder = script.parent_path();
    Screen::Resize(size.first, size.second);
    Playthrough play(options);
    // A script's screenshots show the game as a player sees it; the soak only plays.
    Engine::SetFramesShown(!script.empty());
    return (script.empty() ? Soak(play, soakMinutes, careless ? Temper::Careless : Temper::Careful, soakRetries)
                           : Play(play, script))
               ? 0
               : 1;
}
