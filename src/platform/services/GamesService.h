#pragma once

#include "engine/base/Files.h"
#include "engine/scene/Routine.h"

#include <map>
#include <string>

namespace skerrow {

/// What is kept beside a saved game's bytes.
struct SavedGameInfo {
    std::string Name;
    std::string Description;
    /// In units of 100 ns.
    int64_t TimePlayed = 0;
};

/// The player's account with a games service. Every answer comes on a later frame.
class GamesService : public std::enable_shared_from_this<GamesService> {
public:
    /// By id.
    using Figures = std::map<std::string, int64_t>;

    virtual ~GamesService() = default;

    /// The configured folder's account, unless another has been put in its place since the last reset.
    static std::shared_ptr<GamesService>& Current();

    /// Whether it is worth offering at all.
    virtual bool IsSupported() const = 0;
    /// Starts the service before the first sign-in; it may throw. A folder needs no start.
    virtual void Activate() {}
    /// Whether it answers now, which stands for being online where no page to probe is configured.
    virtual bool IsReachable() const = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual RoutineOf<bool> Authenticate() = 0;

    virtual RoutineOf<std::vector<SavedGameInfo>> ListSavedGames() = 0;
    /// Nothing when it cannot be opened or read.
    virtual RoutineOf<std::optional<std::string>> ReadSavedGame(std::string name) = 0;
    virtual RoutineOf<bool> CommitSavedGame(SavedGameInfo info, std::string bytes) = 0;
    virtual RoutineOf<bool> DeleteSavedGame(std::string name) = 0;

    /// An achievement's steps never pass its target.
    virtual RoutineOf<bool> AdvanceAchievement(std::string id, int steps, int target) = 0;
    virtual RoutineOf<Figures> LoadAchievementSteps() = 0;
    /// A leaderboard keeps the best score.
    virtual RoutineOf<bool> ReportScore(std::string id, int64_t score) = 0;
    virtual RoutineOf<Figures> LoadScores() = 0;
};

/// An account kept in a folder. Installations that are pointed at the same one exchange their saves.
class FolderGamesService : public GamesService {
public:
    explicit FolderGamesService(Files::Path folder) : Folder(std::move(folder)) {}
    ~FolderGamesService() override;

    bool IsReachable() const override;
    bool IsSupported() const override { return !Folder.empty(); }
    bool IsAuthenticated() const override { return SignedIn; }
    RoutineOf<bool> Authenticate() override;
    RoutineOf<std::vector<SavedGameInfo>> ListSavedGames() override;
    RoutineOf<std::optional<std::string>> ReadSavedGame(std::string name) override;
    RoutineOf<bool> CommitSavedGame(SavedGameInfo info, std::string bytes) override;
    RoutineOf<bool> DeleteSavedGame(std::string name) override;
    RoutineOf<bool> AdvanceAchievement(std::string id, int steps, int target) override;
    RoutineOf<Figures> LoadAchievementSteps() override;
    RoutineOf<bool> ReportScore(std::string id, int64_t score) override;
    RoutineOf<Figures> LoadScores() override;

private:
    /// Empty for a name that would lead elsewhere.
    Files::Path FileOf(const std::string& name) const;
    bool WriteAchievements();

    const Files::Path Folder;
    bool SignedIn = false;
    Figures Steps;
    bool HasUnwrittenSteps = false;
};

} // namespace skerrow
