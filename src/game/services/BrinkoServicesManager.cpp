#include "game/services/BrinkoServicesManager.h"

#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoNetworkManager.h"
#include "game/services/UIServicesList.h"
#include "platform/services/GamesService.h"

// Signing in, and saved games. Each request is a routine that carries its own purpose and name, so they may overlap.
namespace skerrow {
namespace {

/// Lets the frame that asked be drawn first.
constexpr float StartUpDelay = 0.1f;
constexpr size_t MostGamesToPick = 3;

Routine Download(std::string name) {
    if (const std::optional<std::string> bytes = co_await GamesService::Current()->ReadSavedGame(name))
        PlayerProfile::ConvertFromBytes(name, *bytes);
    else
        Log::Warning("BrinkoServicesManager.SavedGameOpened: Tried to open saved game {} with status Unreadable!",
                     name);
}

Routine Upload(std::string name) {
    // It would otherwise replace a newer copy that has not been fetched yet.
    co_await Until([] { return BrinkoServicesManager::FinishedLoadingSavedGames; });
    const std::optional<std::string> bytes = PlayerProfile::ConvertToBytes(name);
    if (!bytes)
        co_return;
    const SavedGameInfo info{name, PlayerProfile::GetDescription(name), PlayerProfile::GetTimePlayed(name)};
    if (!co_await GamesService::Current()->CommitSavedGame(info, *bytes))
        Log::Warning("BrinkoServicesManager.SavedGameOpened: Tried to open saved game {} with status Unwritable!",
                     name);
}

Routine Delete(std::string name) {
    co_await GamesService::Current()->DeleteSavedGame(name);
}

Routine OfferSavedGames() {
    const std::vector<SavedGameInfo> games = co_await GamesService::Current()->ListSavedGames();
    UIServicesList& list = UIServicesList::Open("Select saved game");
    for (const SavedGameInfo& game : std::span(games).first(std::min(games.size(), MostGamesToPick))) {
        list.AddChoice(game.Description.empty() ? game.Name : game.Description,
                       {&list, [name = game.Name] { BrinkoServicesManager::LoadGame(name); }},
                       {&list, [name = game.Name] { BrinkoServicesManager::DeleteGame(name); }});
    }
}

} // namespace

bool BrinkoServicesManager::Authenticated() {
    return GamesService::Current()->IsAuthenticated();
}

void BrinkoServicesManager::Request(Routine work) {
    if (Authenticated())
        StartUnhostedRoutine(std::move(work));
}

void BrinkoServicesManager::Initialize() {
    Log::Info("BrinkoServicesManager.Initialize: Trying to Initialize");
    if (!BrinkoNetworkManager::HasInternet)
        return Log::Warning(
            "BrinkoServicesManager.Initialize: No internet connection, the games services are not used.");
    if (Authenticated())
        return Log::Info("BrinkoServicesManager.Initialize: Already Authenticated!");
    if (SigningIn)
        return;
    FinishedLoadingSavedGames = false;
    SigningIn = StartUnhostedRoutine(SignInAfter(2 * StartUpDelay));
}

void BrinkoServicesManager::SignIn() {
    if (!SigningIn)
        SigningIn = StartUnhostedRoutine(SignInAfter(StartUpDelay));
}

Routine BrinkoServicesManager::SignInAfter(float seconds) {
    co_await RealSeconds(seconds);
    OnSignInBegin.Raise();
    if (Authenticated())
        co_return;

    bool signedIn = false;
    try {
        signedIn = co_await GamesService::Current()->Authenticate();
    } catch (const std::exception& failure) {
        Log::Error("BrinkoServicesManager.SignIn error: {}", failure.what());
    }
    OnSignInFinished.Raise(signedIn);
    signedIn ? TryLoadAndroidSavedGames() : FinishLoading();
}

void BrinkoServicesManager::TryLoadAndroidSavedGames() {
    Request(DownloadAll());
}

Routine BrinkoServicesManager::DownloadAll() {
    OnLoadSavedGamesBegin.Raise();
    FinishedLoadingSavedGames = false;
    const std::vector<SavedGameInfo> games = co_await GamesService::Current()->ListSavedGames();
    for (int done = 0; const SavedGameInfo& game : games) {
        SavedProgress = {static_cast<float>(done++) / static_cast<float>(games.size()), game.Name};
        co_await Download(game.Name);
    }
    if (games.empty())
        PlayerProfile::RefreshSystemProfiles();
    FinishLoading();
}

void BrinkoServicesManager::FinishLoading() {
    FinishedLoadingSavedGames = true;
    OnLoadSavedGamesFinshed.Raise();
}

void BrinkoServicesManager::SaveGame() {
    if (PlayerProfile::LoadedProfile)
        SaveGame(PlayerProfile::LoadedProfile->PlayerName);
}

void BrinkoServicesManager::SaveGame(std::string_view name) {
    if (!name.empty())
        Request(Upload(std::string(name)));
}

void BrinkoServicesManager::LoadGame(std::string_view name) {
    Request(Download(std::string(name)));
}
void BrinkoServicesManager::DeleteGame(std::string_view name) {
    Request(Delete(std::string(name)));
}
void BrinkoServicesManager::ShowSavedGame() {
    Request(OfferSavedGames());
}

} // namespace skerrow
