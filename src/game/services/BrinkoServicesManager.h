#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Statics.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

#include <deque>
#include <string>

namespace skerrow {

/// What a saved game is opened for.
ENUM(E_SAVE_STATE, NONE = -1, SAVING, LOADING, DELETING);

/// One request for a saved game. Its purpose and name travel with it, so that requests may overlap.
struct SavedGameRequest {
    E_SAVE_STATE SaveState = E_SAVE_STATE::NONE;
    std::string Name;
};

/// How far the download of the account's saved games has come.
struct SavedGameProgressConfig {
    float Progress = 0;
    std::string Filename;
};

/// The game's one door to the games services: sign-in, a cloud copy of each profile, achievements and leaderboards.
/// Every call returns at once, and nothing but signing in happens while the player is signed out.
class BrinkoServicesManager {
public:
    static inline SavedGameProgressConfig SavedProgress = Resettable(SavedProgress);
    /// The download that follows a sign-in has ended, with or without saved games.
    static inline bool FinishedLoadingSavedGames = Resettable(FinishedLoadingSavedGames, false);
    /// The download that follows a sign-in may go on.
    static inline bool ShouldTryLoadSavedGames = Resettable(ShouldTryLoadSavedGames, true);
    /// The saved games that it has still to fetch, and how many it began with.
    static inline std::deque<std::string> AllSavedFilenames = Resettable(AllSavedFilenames);
    static inline int NumSavedFiles = Resettable(NumSavedFiles, 0);

    static inline Event<> OnLoadSavedGamesBegin;
    static inline Event<> OnLoadSavedGamesFinshed;
    static inline Event<> OnSignInBegin;
    static inline Event<bool> OnSignInFinished;

    static bool Authenticated();
    /// If the last probe found a connection, signs in and downloads every saved game.
    static void Initialize();
    static void SignIn();
    static void TryLoadAndroidSavedGames();

    /// Uploads the loaded profile's file.
    static void SaveGame();
    static void SaveGame(std::string_view name);
    static void LoadGame(std::string_view name);
    static void DeleteGame(std::string_view name);
    /// Lets the player pick a saved game to download or delete.
    static void ShowSavedGame();

    /// Unlocks it.
    static void ReportAchievementProgress(std::string_view id);
    static void IncrementAchievement(std::string_view id, int amount);
    static void LogAchievement(std::string_view id);
    /// Reports every achievement's progress to analytics.
    static void GameOver();
    static void ShowAchievements();

    /// The loaded profile's eight scores.
    static void PostToLeaderboard();
    static void PostToLeaderboard(std::string_view id, int64_t value);
    static void ShowLeaderboard();

private:
    static Routine ActivateAndSignIn();
    static Routine SignInAfter(float seconds);
    static Routine DownloadAll();
    static void FinishLoading();
    /// Does what the request is for; nothing while the player is signed out, or for a request without a name.
    static Routine SavedGameOpened(SavedGameRequest request);
    /// Takes in a downloaded copy; one that could not be read is passed over.
    static void SavedGameLoaded(bool read, std::string_view name, std::string_view bytes);
    /// Drops the work while the player is signed out.
    static void Request(Routine work);

    static inline RoutineHandle SigningIn;
};

} // namespace skerrow
