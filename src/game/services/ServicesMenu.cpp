/*
 * Shows the progress of the services' start-up and passes the player's clicks on to them. The
 * loading screen turns events of the network and services managers into steps of its bar, and
 * leaves for the profile menu on a failure, on the end of the saved games' download or on a
 * timeout. The buttons play a click and forward the request to the services manager, while the
 * toggle follows the sign-in result. The events are static and outlive the loading screen's active
 * time, so it subscribes on each enable and unsubscribes on each disable.
 */
#include "game/services/ServicesMenu.h"

#include "engine/base/Text.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/services/BrinkoNetworkManager.h"
#include "game/services/BrinkoServicesManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "platform/services/GamesService.h"

namespace skerrow {

REFLECT(UIServicesLoadingScreen, Component, FIELDS(LoadingBar, LoadingText, TimeToWait));
REFLECT(BrinkoServicesInteraction, Component, FIELDS(WaitingScreen),
        OPERATIONS(ShowSavedGame, ShowLeaderboard, ShowAchievements));
REFLECT(ToggleServicesMesh, Component, FIELDS(RendComp, ColliderComp));

void UIServicesLoadingScreen::OnEnable() {
    BrinkoNetworkManager::OnRequestSent.Add(this, &UIServicesLoadingScreen::OnRequestSentCallback);
    BrinkoNetworkManager::OnRequestFinished.Add(this, &UIServicesLoadingScreen::OnHasInternetCallback);
    BrinkoServicesManager::OnSignInBegin.Add(this, &UIServicesLoadingScreen::OnSignInBeginCallback);
    BrinkoServicesManager::OnSignInFinished.Add(this, &UIServicesLoadingScreen::OnSignInFinishedCallback);
    BrinkoServicesManager::OnLoadSavedGamesFinshed.Add(this, &UIServicesLoadingScreen::OnSavedGamesFinished);
    // Comes after the subscriptions, so that nothing raised by the check it starts is missed.
    Restart();
}

void UIServicesLoadingScreen::OnDisable() {
    // Ends the timeout, which would otherwise go on counting for a screen that is no longer shown.
    StopAllRoutines();
    BrinkoNetworkManager::OnRequestSent.RemoveAll(this);
    BrinkoNetworkManager::OnRequestFinished.RemoveAll(this);
    BrinkoServicesManager::OnSignInBegin.RemoveAll(this);
    BrinkoServicesManager::OnSignInFinished.RemoveAll(this);
    BrinkoServicesManager::OnLoadSavedGamesFinshed.RemoveAll(this);
}

// Can be called again at any time: the bar, the connection check and the timeout all begin afresh.
void UIServicesLoadingScreen::Restart() {
    Show(0, "Checking for Internet");
    const auto signIn = [this](bool online) {
        // Saved games that are already loaded need no second sign-in, so that case goes straight
        // to the profiles, just as being offline does.
        if (online && !BrinkoServicesManager::FinishedLoadingSavedGames)
            BrinkoServicesManager::Initialize();
        else
            GoToProfileSelectMenu();
    };
    BrinkoNetworkManager::CheckForInternetConnection({this, signIn});
    // Drops the timeout of an earlier run. Left alone, it would still count from its own start and
    // cut the new run short.
    StopAllRoutines();
    StartRoutine(Wait());
}

Routine UIServicesLoadingScreen::Wait() {
    // Counts from the restart and not from the last event, so a sign-in that keeps making progress
    // is left behind as well.
    co_await Seconds(TimeToWait);
    GoToProfileSelectMenu();
}

void UIServicesLoadingScreen::OnUpdate() {
    // After a successful sign-in the bar no longer moves in fixed steps. It follows the file being
    // loaded, polled every frame, and so replaces the 0.8 set by the sign-in callback.
    if (SignInSuccessful)
        Show(BrinkoServicesManager::SavedProgress.Progress, "Loading " + BrinkoServicesManager::SavedProgress.Filename);
}

void UIServicesLoadingScreen::Show(float progressValue, std::string progressText) {
    LoadingBar->Fill = progressValue;
    LoadingText->Text = std::move(progressText);
}

void UIServicesLoadingScreen::OnRequestSentCallback() {
    Show(0.2f, "Sending Request");
}

void UIServicesLoadingScreen::OnSignInBeginCallback() {
    Show(0.6f, "Sign In Started");
}

void UIServicesLoadingScreen::OnHasInternetCallback(bool online) {
    Show(0.4f, fmt::format("Request Received? {}", BoolText(online)));
    if (!online)
        GoToProfileSelectMenu();
}

void UIServicesLoadingScreen::OnSignInFinishedCallback(bool signedIn) {
    Show(0.8f, fmt::format("Sign In Result? {}", BoolText(signedIn)));
    // From here on OnUpdate takes over the bar and the text.
    SignInSuccessful = signedIn;
    if (!signedIn)
        GoToProfileSelectMenu();
}

void UIServicesLoadingScreen::OnSavedGamesFinished() {
    Show(1, "Saved Games Finished");
    GoToProfileSelectMenu();
}

// Several paths lead here, and more than one can fire in the same run, such as the offline answer
// and later the timeout. A call that finds this screen inactive, or no main menu, does nothing.
void UIServicesLoadingScreen::GoToProfileSelectMenu() {
    if (!Self().IsActiveInScene() || !MainMenuController::Instance)
        return;
    MainMenuController::Instance->SetFlagVisibility(false);
    MainMenuController::Instance->GoToMenu("ProfileSelect");
}

void BrinkoServicesInteraction::OnCreate() {
    // The result of the sign-in is ignored: the waiting screen goes after a failure too.
    BrinkoServicesManager::OnSignInFinished.Add(this, [this] { Destroy(WaitingScreen); });
}

void BrinkoServicesInteraction::ShowSavedGame() {
    BrinkoAudioManager::SFXManager->PlayButtonPush();
    BrinkoServicesManager::ShowSavedGame();
}

void BrinkoServicesInteraction::ShowLeaderboard() {
    BrinkoAudioManager::SFXManager->PlayButtonPush();
    BrinkoServicesManager::ShowLeaderboard();
}

void BrinkoServicesInteraction::ShowAchievements() {
    BrinkoAudioManager::SFXManager->PlayButtonPush();
    BrinkoServicesManager::ShowAchievements();
}

void ToggleServicesMesh::OnCreate() {
    // Covers a sign-in that ends while the button is on screen. The state at the time of showing
    // is set in OnEnable.
    BrinkoServicesManager::OnSignInFinished.Add(this, &ToggleServicesMesh::ToggleMeshProperties);
}

bool ToggleServicesMesh::GetShouldShowServicesMesh() {
    return GamesService::Current()->IsSupported() && BrinkoServicesManager::Authenticated();
}

void ToggleServicesMesh::ToggleMeshProperties(bool on) {
    // The tint is written as an override under the shader's colour name. Without a drawable the
    // object must carry a widget, since that is what gets greyed.
    if (RendComp)
        RendComp->Overrides.SetColor("_MainColor", on ? Color::White : Color::Grey);
    else
        Self().Require<Widget>().Greyed = !on;
    // Runs in both cases, so ColliderComp has to be set even where RendComp is not.
    ColliderComp->SetEnabled(on);
}

} // namespace skerrow
