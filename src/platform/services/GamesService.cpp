/*
 * Keeps a player's saved games, achievement steps and best scores as plain files in one folder,
 * which several installations may share. Saved games and scores are read from disk for each
 * request, while steps are counted in memory from sign-in on and written in batches. Both kinds of
 * figures go through RaiseFigures, which merges them with what the file holds by then. Requests
 * are coroutines that let at least a frame or a delay pass before they answer.
 */
#include "platform/services/GamesService.h"

#include "engine/base/Statics.h"
#include "engine/base/Text.h"
#include "platform/services/ServiceSettings.h"

namespace skerrow {
namespace {

namespace fs = std::filesystem;

// A saved game's file is its played time and its description, a line each, and then its bytes.
constexpr std::string_view SavedGamesFolder = "SavedGames";
constexpr std::string_view SavedGameExtension = ".save";
constexpr std::string_view AchievementsFile = "achievements.txt";
constexpr std::string_view ScoresFile = "leaderboards.txt";
/// Steps come with every coin, so those of this many seconds share one write.
constexpr float StepWriteDelay = 5;

std::shared_ptr<GamesService> InUse = Resettable(InUse);

// Only the first two newlines separate the parts, so the bytes may hold newlines of their own. In
// "90\nCalm sea\nabc" the bytes begin at 2 + 8 + 2 = 12. Fewer than three lines, or a time that is
// no number, gives nothing.
std::optional<std::pair<SavedGameInfo, std::string>> ReadSave(const Files::Path& path) {
    const std::string text = Files::Read(path).value_or("");
    const std::vector<std::string_view> lines = Split(text, '\n');
    const std::optional<int64_t> timePlayed = ParseInt64(lines[0]);
    if (lines.size() < 3 || !timePlayed)
        return std::nullopt;
    return std::pair(SavedGameInfo{path.stem(), std::string(lines[1]), *timePlayed},
                     text.substr(lines[0].size() + lines[1].size() + 2));
}

// Each line is an id, a blank and a figure. Splitting at the last blank lets an id contain blanks.
// A missing file gives an empty map, and a figure that cannot be parsed counts as 0.
GamesService::Figures ReadFigures(const Files::Path& path) {
    GamesService::Figures figures;
    const std::string text = Files::Read(path).value_or("");
    for (std::string_view line : Split(text, '\n'))
        if (const size_t blank = line.rfind(' '); blank != line.npos)
            figures[std::string(line.substr(0, blank))] = ParseInt64(line.substr(blank)).value_or(0);
    return figures;
}

/// Keeps the larger of each figure, since another installation may have written meanwhile.
bool RaiseFigures(const Files::Path& path, GamesService::Figures figures) {
    // Ids that only the file has are carried over, so a caller may pass just the figures it wants
    // to raise. With 7 stored, a 5 leaves 7 and a 9 becomes the new figure.
    for (const auto& [id, stored] : ReadFigures(path))
        figures[id] = std::max(figures[id], stored);
    std::string text;
    for (const auto& [id, figure] : figures)
        text += fmt::format("{} {}\n", id, figure);
    return !Files::WriteAtomically(path, text);
}

} // namespace

// The result is a reference to the shared pointer itself, so assigning to it replaces the service
// for later callers.
std::shared_ptr<GamesService>& GamesService::Current() {
    if (!InUse)
        InUse = std::make_shared<FolderGamesService>(ServiceSettings::Get().GamesServicesFolder);
    return InUse;
}

// Steps may still be waiting out their delay when the service goes away.
FolderGamesService::~FolderGamesService() {
    WriteAchievements();
}

bool FolderGamesService::IsReachable() const {
    std::error_code ignored;
    return fs::is_directory(Folder, ignored);
}

Files::Path FolderGamesService::FileOf(const std::string& name) const {
    // The explicit length of 2 keeps the null character in the set; without it the view would end
    // after the slash.
    if (name.empty() || name.find_first_of(std::string_view("/\0", 2)) != name.npos)
        return {};
    return Folder / SavedGamesFolder / (name + std::string(SavedGameExtension));
}

RoutineOf<bool> FolderGamesService::Authenticate() {
    co_await NextFrame();
    // Later advances count on from the stored steps.
    Steps = ReadFigures(Folder / AchievementsFile);
    co_return SignedIn = IsReachable();
}

RoutineOf<std::vector<SavedGameInfo>> FolderGamesService::ListSavedGames() {
    co_await NextFrame();
    std::vector<SavedGameInfo> games;
    for (const Files::Path& path : Files::List(Folder / SavedGamesFolder, SavedGameExtension)) {
        const auto saved = ReadSave(path);
        // A file that cannot be understood is still listed, under its file name and with no time
        // played.
        games.push_back(saved ? saved->first : SavedGameInfo{path.stem()});
    }
    co_return games;
}

RoutineOf<std::optional<std::string>> FolderGamesService::ReadSavedGame(std::string name) {
    co_await NextFrame();
    const auto saved = ReadSave(FileOf(name));
    co_return saved ? std::optional(saved->second) : std::nullopt;
}

RoutineOf<bool> FolderGamesService::CommitSavedGame(SavedGameInfo info, std::string bytes) {
    co_await NextFrame();
    const Files::Path path = FileOf(info.Name);
    // A newline in the description would shift the start of the bytes for ReadSave, so it becomes
    // a blank.
    const std::string text = fmt::format("{}\n{}\n{}", info.TimePlayed, ReplaceAll(info.Description, "\n", " "), bytes);
    co_return !path.empty() && IsReachable() && !Files::WriteAtomically(path, text);
}

RoutineOf<bool> FolderGamesService::DeleteSavedGame(std::string name) {
    co_await NextFrame();
    std::error_code error;
    // Removing a file that does not exist sets no error, so that counts as success.
    fs::remove(FileOf(name), error);
    co_return !error;
}

// The count changes at once and the write follows. Advances at 0 s and 3 s are both written at 5
// s, and the one that wakes at 8 s finds nothing left to write and still answers true. Reaching
// the target skips the delay: 8 + 5 steps towards 10 give 10.
RoutineOf<bool> FolderGamesService::AdvanceAchievement(std::string id, int steps, int target) {
    Steps[id] = std::clamp<int64_t>(Steps[id] + steps, 0, target);
    HasUnwrittenSteps = true;
    co_await RealSeconds(Steps[id] < target ? StepWriteDelay : 0);
    co_return WriteAchievements();
}

// After a failed write, or while the folder is away, the flag stays set, so that the next call
// tries again. True also when nothing was waiting.
bool FolderGamesService::WriteAchievements() {
    if (HasUnwrittenSteps && IsReachable())
        HasUnwrittenSteps = !RaiseFigures(Folder / AchievementsFile, Steps);
    return !HasUnwrittenSteps;
}

RoutineOf<GamesService::Figures> FolderGamesService::LoadAchievementSteps() {
    co_await NextFrame();
    // Taken from memory, and so includes steps that are not yet written.
    co_return Steps;
}

RoutineOf<bool> FolderGamesService::ReportScore(std::string id, int64_t score) {
    co_await NextFrame();
    // A score below the stored one changes nothing and still answers true.
    co_return IsReachable() && RaiseFigures(Folder / ScoresFile, {{id, score}});
}

RoutineOf<GamesService::Figures> FolderGamesService::LoadScores() {
    co_await NextFrame();
    co_return ReadFigures(Folder / ScoresFile);
}

} // namespace skerrow
