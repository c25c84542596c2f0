/*
 * Signs the player in and keeps profiles and cloud saves in step. Initialize leads through
 * activation and authentication to DownloadAll, which fetches the listed saves one by one and
 * hands each to PlayerProfile. Single saves, loads and deletions all go through Request, which
 * checks the sign-in, and then SavedGameOpened, which does the work. The static flag
 * FinishedLoadingSavedGames ties the two paths together: uploads wait until it is true, so each
 * way out of a sign-in attempt that raises OnSignInFinished must end in FinishLoading.
 */
#include "game/services/BrinkoServicesManager.h"

#include "engine/base/Lists.h"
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

Routine OfferSavedGames() {
    const std::vector<SavedGameInfo> games = co_await GamesService::Current()->ListSavedGames();
    UIServicesList& list = UIServicesList::Open("Select saved game");
    // The smaller of the two counts keeps first() within the list: five games give three choices,
    // two games give two.
    for (const SavedGameInfo& game : std::span(games).first(std::min(games.size(), MostGamesToPick))) {
        // A game without a description is shown by its name. The callbacks hold their own copy of
        // the name because the games vector is gone once this routine ends.
        list.AddChoice(game.Description.empty() ? game.Name : game.Description,
                       {&list, [name = game.Name] { BrinkoServicesManager::LoadGame(name); }},
                       {&list, [name = game.Name] { BrinkoServicesManager::DeleteGame(name); }});
    }
}

} // namespace

bool BrinkoServicesManager::Authenticated() {
    return GamesService::Current()->IsAuthenticated();
}

// The routine object already exists when the sign-in is checked, so dropping it here relies on a
// routine doing nothing until it is started.
void BrinkoServicesManager::Request(Routine work) {
    if (Authenticated())
        StartUnhostedRoutine(std::move(work));
}

void BrinkoServicesManager::Initialize() {
    Log::Info("BrinkoServicesManager.Initialize: Trying to Initialize");
    // HasInternet starts out false, so a probe must have succeeded before this call or no sign-in
    // is attempted.
    if (!BrinkoNetworkManager::HasInternet)
        return Log::Warning(
            "BrinkoServicesManager.Initialize: No internet connection, the games services are not used.");
    if (Authenticated())
        return Log::Info("BrinkoServicesManager.Initialize: Already Authenticated!");
    if (SigningIn)
        return;
    // Both flags are set before the routine starts: the first permits the download, the second
    // holds back uploads until that download has ended.
    ShouldTryLoadSavedGames = true;
    FinishedLoadingSavedGames = false;
    SigningIn = StartUnhostedRoutine(ActivateAndSignIn());
}

// The delay is spent twice, once before activation and once in SignInAfter, so authentication
// begins after about 0.2 seconds.
Routine BrinkoServicesManager::ActivateAndSignIn() {
    co_await RealSeconds(StartUpDelay);
    // A service that fails to start may still let the player sign in.
    try {
        GamesService::Current()->Activate();
    } catch (const std::exception& failure) {
        Log::Error("BrinkoServicesManager.Initialize error: {}", failure.what());
    }
    co_await SignInAfter(StartUpDelay);
}

// Shares the SigningIn handle with Initialize, so the two cannot start competing sign-ins. It
// leaves the download flags as they stand.
void BrinkoServicesManager::SignIn() {
    if (!SigningIn)
        SigningIn = StartUnhostedRoutine(SignInAfter(StartUpDelay));
}

Routine BrinkoServicesManager::SignInAfter(float seconds) {
    co_await RealSeconds(seconds);
    OnSignInBegin.Raise();
    if (Authenticated())
        co_return;

    // Stays false when Authenticate throws, so an exception takes the same path as a refused
    // sign-in.
    bool signedIn = false;
    try {
        signedIn = co_await GamesService::Current()->Authenticate();
    } catch (const std::exception& failure) {
        Log::Error("BrinkoServicesManager.SignIn error: {}", failure.what());
    }
    OnSignInFinished.Raise(signedIn);
    if (signedIn) {
        TryLoadAndroidSavedGames();
    } else {
        // No download will follow, yet its end is still announced so that whoever waits for it can
        // go on.
        ShouldTryLoadSavedGames = false;
        FinishLoading();
    }
}

void BrinkoServicesManager::TryLoadAndroidSavedGames() {
    Request(DownloadAll());
}

// One saved game at a time, each opened only once the one before has been taken in.
Routine BrinkoServicesManager::DownloadAll() {
    OnLoadSavedGamesBegin.Raise();
    // Uploads wait from here on, also when the download was started without Initialize.
    FinishedLoadingSavedGames = false;
    for (const SavedGameInfo& game : co_await GamesService::Current()->ListSavedGames())
        AllSavedFilenames.push_back(game.Name);
    // Without a download no copy will reach PlayerProfile, so the profiles are refreshed directly.
    if (AllSavedFilenames.empty() || !ShouldTryLoadSavedGames)
        PlayerProfile::RefreshSystemProfiles();
    NumSavedFiles = CountOf(AllSavedFilenames);
    // The conditions are asked again before each file, so clearing ShouldTryLoadSavedGames or
    // signing out ends the download after the current one. A nonempty queue also means that
    // NumSavedFiles is not zero in the division.
    while (ShouldTryLoadSavedGames && !AllSavedFilenames.empty() && Authenticated()) {
        const float left = static_cast<float>(AllSavedFilenames.size()) / static_cast<float>(NumSavedFiles);
        // Progress counts the files already finished, not the one being opened: four files give 0,
        // 0.25, 0.5 and 0.75. The name is copied here before pop_front removes it.
        SavedProgress = {1 - left, AllSavedFilenames.front()};
        AllSavedFilenames.pop_front();
        co_await SavedGameOpened({E_SAVE_STATE::LOADING, SavedProgress.Filename});
    }
    ShouldTryLoadSavedGames = false;
    FinishLoading();
}

// The flag is set before the event, so listeners already see the download as finished.
void BrinkoServicesManager::FinishLoading() {
    FinishedLoadingSavedGames = true;
    OnLoadSavedGamesFinshed.Raise();
}

// The request is taken by value because it must outlive the caller across every wait. The sign-in
// is checked again here since DownloadAll comes in without passing through Request.
Routine BrinkoServicesManager::SavedGameOpened(SavedGameRequest request) {
    if (!Authenticated())
        co_return;
    if (request.Name.empty())
        co_return Log::Warning("BrinkoServicesManager.SavedGameOpened: Tried to open saved game with status {}!",
                               "Unnamed");
    // Holding the pointer keeps this service object alive across the waits below.
    const std::shared_ptr<GamesService> service = GamesService::Current();
    switch (request.SaveState) {
    case E_SAVE_STATE::DELETING: co_await service->DeleteSavedGame(request.Name); break;
    case E_SAVE_STATE::LOADING: {
        const std::optional<std::string> bytes = co_await service->ReadSavedGame(request.Name);
        SavedGameLoaded(bytes.has_value(), request.Name, bytes.value_or(""));
        break;
    }
    case E_SAVE_STATE::SAVING: {
        // It would otherwise replace a newer copy that has not been fetched yet.
        co_await Until([] { return FinishedLoadingSavedGames; });
        // The profile is converted after the wait, so the upload holds its state at that moment
        // and not at the time of the request. With no bytes to send, the cloud copy stays
        // untouched.
        const std::optional<std::string> bytes = PlayerProfile::ConvertToBytes(request.Name);
        if (!bytes)
            break;
        const SavedGameInfo info{request.Name, PlayerProfile::GetDescription(request.Name),
                                 PlayerProfile::GetTimePlayed(request.Name)};
        if (!co_await service->CommitSavedGame(info, *bytes))
            Log::Warning("BrinkoServicesManager.SavedGameOpened: Tried to open saved game {} with status {}!",
                         request.Name, "Unwritable");
        break;
    }
    case E_SAVE_STATE::NONE: break;
    }
}

// The player may have signed out while the file was being read; the copy is then discarded.
void BrinkoServicesManager::SavedGameLoaded(bool read, std::string_view name, std::string_view bytes) {
    if (!Authenticated())
        return;
    // A damaged copy is no defect of this installation, and the others still come.
    if (read)
        PlayerProfile::ConvertFromBytes(name, bytes);
    else
        Log::Warning("BrinkoServicesManager.SavedGameLoaded: status= Unreadable ({})", name);
}

void BrinkoServicesManager::SaveGame() {
    if (PlayerProfile::LoadedProfile)
        SaveGame(PlayerProfile::LoadedProfile->PlayerName);
}

// An empty name is ignored silently here, while LoadGame and DeleteGame let it through to the
// warning in SavedGameOpened.
void BrinkoServicesManager::SaveGame(std::string_view name) {
    if (!name.empty())
        Request(SavedGameOpened({E_SAVE_STATE::SAVING, std::string(name)}));
}

void BrinkoServicesManager::LoadGame(std::string_view name) {
    Request(SavedGameOpened({E_SAVE_STATE::LOADING, std::string(name)}));
}

void BrinkoServicesManager::DeleteGame(std::string_view name) {
    Request(SavedGameOpened({E_SAVE_STATE::DELETING, std::string(name)}));
}
void BrinkoServicesManager::ShowSavedGame() {
    Request(OfferSavedGames());
}

} // namespace skerrow
