#include "devtools/playtest/Helm.h"
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/pilot/Pilot.h"
#include "devtools/playtest/script/PlayersWords.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "devtools/playtest/soak/Soak.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "game/profile/PlayerProfile.h"

#include <CLI/CLI.hpp>

#include <map>

using namespace skerrow;
using namespace skerrow::playtest;

namespace {

template <class Kind>
void ListWords(std::string_view heading) {
    fmt::print("{}\n", heading);
    for (const auto& [name, term] : Kind::All())
        fmt::print("  {:<42}{}\n", term->Usage, term->Help);
}

bool Is(const ScriptLine& line, std::string_view command) {
    return line.Words.front().Text == command;
}

void Run(Playthrough& play, const ScriptLine& line) {
    if (play.Settings.Verbose)
        fmt::print("> {} {}\n", play.Frames(), line.Text);
    if (play.Settings.AsPlayer && Is(line, "restart"))
        fmt::print("restart at frame {}\n", play.Frames());
    try {
        Arguments arguments(line.Words);
        Command::Named(arguments.Text()).Run(play, arguments);
        arguments.ExpectEnd();
        play.FailOnErrors();
    } catch (const QuitMoment&) {
        throw;
    } catch (const NewVoyage&) {
        throw;
    } catch (const std::exception& failure) {
        throw Failure(fmt::format("{}: {}\n    {}", line.Place, failure.what(), Trim(line.Text)));
    }
}

/// A line of the script, and its place among all the script's lines, includes and repeats unrolled, from 0.
struct NumberedLine {
    size_t Index = 0;
    const ScriptLine* Line = nullptr;
};

/// A word that sets how the rest of a script plays or what it counts from, rather than doing something at sea.
bool IsStandingOrder(const ScriptLine& line) {
    for (const std::string_view word :
         {"note-gold", "note-ship", "note-ships", "note-owns", "patch-when-sinking", "close-quest-rewards"})
        if (Is(line, word))
            return true;
    return false;
}

using ScriptPlace = std::vector<ScriptLine>::const_iterator;

/// Where a script taken up at a line goes on: its first restart, the end of the steps right after it that bring the
/// captain back to sea, and the last `resume-point` from there to the line, or else the end of those steps. A script
/// with no restart goes on from its last `resume-point` at or before the line, if it has one.
struct TakeUpPlace {
    ScriptPlace Restart, BackAtSea, Resume;
};

TakeUpPlace TakeUpAt(const Files::Path& file, const std::vector<ScriptLine>& script, size_t at) {
    TakeUpPlace place;
    place.Restart = std::ranges::find_if(script, [](const ScriptLine& line) { return Is(line, "restart"); });
    // The steps back to sea are those that the script includes right after its restart.
    const std::string ownPlace = file.string() + ":";
    const auto own = [&](const ScriptLine& line) { return line.Place.starts_with(ownPlace); };
    place.BackAtSea =
        place.Restart == script.end() ? script.begin() : std::find_if(place.Restart + 1, script.end(), own);
    const auto takeUp = script.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(at), std::ssize(script));
    place.Resume = place.Restart == script.end() ? script.end() : place.BackAtSea;
    for (auto line = place.BackAtSea; line < std::min(takeUp + 1, script.end()); ++line)
        if (Is(*line, "resume-point"))
            place.Resume = line;
    if (takeUp < place.BackAtSea)
        place.Resume = place.BackAtSea;
    return place;
}

void Add(std::vector<NumberedLine>& lines, const std::vector<ScriptLine>& script, ScriptPlace from, ScriptPlace to) {
    for (auto line = from; line < to; ++line)
        lines.push_back({static_cast<size_t>(line - script.begin()), &*line});
}

/// The lines that a run plays. Taken up at a line, it plays the script's first restart and the steps after it that
/// bring the captain back to sea, the standing orders and notes given before, and goes on from the last
/// `resume-point` at or before that line; with none, from just after those steps.
std::vector<NumberedLine> LinesToPlay(const Options& settings, const Files::Path& file,
                                      const std::vector<ScriptLine>& script) {
    if (settings.AsPlayer)
        if (const std::optional<ScriptLine> stage = FirstStageLine(script))
            throw Failure(fmt::format("{}: no player can do this\n    {}", stage->Place, Trim(stage->Text)));
    std::vector<NumberedLine> lines;
    if (settings.TakeUpAt < 0) {
        Add(lines, script, script.begin(), script.end());
        return lines;
    }
    const TakeUpPlace place = TakeUpAt(file, script, static_cast<size_t>(settings.TakeUpAt));
    if (place.Restart == script.end())
        throw Failure(fmt::format("{} never restarts the game", file.string()));
    Add(lines, script, place.Restart, place.BackAtSea);
    // The standing orders and notes given before that point hold for the rest of the script: given again on the
    // captain as she comes back, they count from her last save.
    for (auto line = script.begin(); line < place.Resume; ++line)
        if ((line < place.Restart || line >= place.BackAtSea) && IsStandingOrder(*line))
            lines.push_back({static_cast<size_t>(line - script.begin()), &*line});
    Add(lines, script, place.Resume, script.end());
    return lines;
}

/// The lines that a run plays once the ship has gone down for good at a line and set sail again. She is at sea as
/// after the steps that bring her back from a restart, and the script goes on as taken up there, with the standing
/// orders that hold already; sunk before its restart, from the restart, which the chapter must come through.
std::vector<NumberedLine> LinesAfterSinking(const Files::Path& file, const std::vector<ScriptLine>& script,
                                            size_t sankAt) {
    const TakeUpPlace place = TakeUpAt(file, script, sankAt);
    if (place.Resume == script.end())
        throw Failure(fmt::format("{}: the ship went down for good, and the script has no restart or resume-point to "
                                  "go on from",
                                  script[sankAt].Place));
    std::vector<NumberedLine> lines;
    const bool beforeRestart =
        place.Restart != script.end() && script.begin() + static_cast<std::ptrdiff_t>(sankAt) < place.BackAtSea;
    Add(lines, script, beforeRestart ? place.Restart : place.Resume, script.end());
    return lines;
}

void QuitThroughMenus(Playthrough& play) {
    fmt::print("quitting through the menus at frame {} {}\n", play.Frames(), play.Doing());
    play.BeginQuit();
    for (const ScriptLine& line : ReadScript(play.Settings.QuitScript))
        Run(play, line);
    if (play.IsRunning())
        throw Failure(fmt::format("{} left the game running", play.Settings.QuitScript.string()));
}

/// More voyages than this in one run, each ended by a sinking, and the script gives up.
constexpr int MostVoyages = 4;

/// The story chapter that runs, "none" once the story is over, or nothing while no captain is at sea.
std::string RunningChapter() {
    try {
        Arguments none({});
        return Probe::Named("story").Run(none).Text;
    } catch (const Failure&) {
        return {};
    }
}

/// The chapter that ran as each line of the run began, by the line's place in the script.
using ChaptersSeen = std::map<size_t, std::string>;

/// Whether the chapter that the script played where it takes up again is over now, as a fight that ends it may sink
/// her too: the chapter that ran as the last line played at or before that place began, unless none ran there.
bool IsChapterOverAt(const ChaptersSeen& seen, size_t takeUp) {
    const auto after = seen.upper_bound(takeUp);
    if (after == seen.begin())
        return false;
    const std::string& then = std::prev(after)->second;
    const std::string now = RunningChapter();
    return !then.empty() && then != "none" && !now.empty() && now != then;
}

/// Runs the lines, and gives way to the script that quits when its moment comes, or at the end if it has not come. A
/// voyage that the helm words end with a Retry goes on where the script takes the chapter up again, or, when the
/// chapter it played there has ended meanwhile, ends the script there, as a game taken up after its chapter's end
/// has nothing of it left to play.
void PlayLines(Playthrough& play, const Files::Path& file, const std::vector<ScriptLine>& script,
               std::vector<NumberedLine> lines) {
    try {
        int voyages = 1;
        ChaptersSeen seen;
        for (size_t next = 0; next < lines.size();) {
            const NumberedLine line = lines[next++];
            play.SetDoing(fmt::format("at line {} ({})", line.Index, line.Line->Place));
            seen[line.Index] = RunningChapter();
            try {
                Run(play, *line.Line);
            } catch (const NewVoyage&) {
                if (++voyages > MostVoyages)
                    throw Failure(
                        fmt::format("{}: the ship went down for good {} times", line.Line->Place, voyages - 1));
                fmt::print("set sail again at frame {} {}\n", play.Frames(), play.Doing());
                SetSailAgain(play);
                lines = LinesAfterSinking(file, script, line.Index);
                next = 0;
                if (IsChapterOverAt(seen, lines.front().Index)) {
                    fmt::print("the chapter of line {} is over: {} is at sea\n", lines.front().Index, RunningChapter());
                    lines.clear();
                }
            }
        }
    } catch (const QuitMoment&) {
        return QuitThroughMenus(play);
    }
    play.SetDoing(fmt::format("at the end, line {}", lines.empty() ? 0 : lines.back().Index + 1));
    if (play.Settings.QuitAtFrame > 0 && play.IsRunning()) {
        // The chapter that the script saw end opens the next one in its first seconds, and its opening window would
        // close the pause menu under her: a player lets it come before she reaches for the menu.
        play.BeginQuit();
        for (int frame = 0; frame < 180 && play.IsRunning(); ++frame)
            play.Frame();
        QuitThroughMenus(play);
    }
}

bool Play(Playthrough& play, const Files::Path& file) {
    try {
        const std::vector<ScriptLine> script = ReadScript(file);
        const std::vector<NumberedLine> lines = LinesToPlay(play.Settings, file, script);
        const auto starts = [](const NumberedLine& line) { return Is(*line.Line, "start"); };
        // A development run is one from its launch, so `develop` comes before the game starts.
        const auto develops = [](const NumberedLine& line) { return Is(*line.Line, "develop"); };
        const auto body = std::ranges::find_if_not(lines, develops);
        for (auto line = lines.begin(); line != body; ++line)
            Run(play, *line->Line);
        if (body == lines.end() || !starts(*body))
            play.Start(play.Settings.Scene);
        PlayLines(play, file, script, std::vector<NumberedLine>(body, lines.end()));
        // At the title screen, where a script may end, no captain is loaded yet.
        if (play.Settings.AsPlayer && play.IsRunning() && PlayerProfile::LoadedProfile) {
            Arguments none({});
            fmt::print("captain: {}\n", Probe::Named("captain").Run(none).Text);
        }
        if (play.Settings.KillAtFrame > 0 && play.IsRunning())
            play.Kill();
        play.Close();
        Playthrough::PrintClock();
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
    line.add_flag("--as-player", options.AsPlayer,
                  "Refuse a script that does what a player cannot, and report the frame of each restart");
    line.add_option("--take-up-at", options.TakeUpAt,
                    "Take the script up at this line, counted from 0, after its first restart and the return to sea "
                    "that follows it; 0 takes it up at the restart")
        ->check(CLI::NonNegativeNumber);
    line.add_option("--kill-at", options.KillAtFrame, "Kill the game at this frame, or at the script's end")
        ->check(CLI::PositiveNumber);
    line.add_option(
            "--quit-at", options.QuitAtFrame,
            "From this frame, once the ship is under way, stop the script and quit as the --quit-with script does")
        ->check(CLI::PositiveNumber);
    line.add_option("--quit-with", options.QuitScript, "The script that quits through the menus")
        ->check(CLI::ExistingFile);
    std::string startClock;
    line.add_option("--clock", startClock,
                    "Start the calendar clock at this moment, as MM/DD/YYYY HH:MM:SS, for a run that goes on from the "
                    "`clock:` line that an earlier one printed as it ended");
    CLI11_PARSE(line, argc, argv);

    if (listWords) {
        ListWords<Command>("Commands");
        ListWords<Probe>("Probes");
        return 0;
    }
    if (options.QuitAtFrame > 0 && options.QuitScript.empty()) {
        fmt::print("--quit-at needs --quit-with\n");
        return 2;
    }
    if (!startClock.empty() && !(options.StartClock = DateTime::Parse(startClock))) {
        fmt::print("--clock: {} is no moment\n", startClock);
        return 2;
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
