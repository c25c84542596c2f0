#pragma once

#include "engine/scene/Component.h"

// The games services' share of the main menu.
namespace skerrow {

class Drawable;
class HitBox;
class ImageWidget;
class Label;

/// Stands between the launch and the choice of profile: it follows the probe, the sign-in and the download of the
/// saved games, but never holds the player up for long.
class UIServicesLoadingScreen : public Component {
    REFLECTED(UIServicesLoadingScreen);

public:
    void Restart();

    Ref<ImageWidget> LoadingBar;
    Ref<Label> LoadingText;
    float TimeToWait = 5;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Show(float progressValue, std::string progressText);
    void OnRequestSentCallback();
    void OnHasInternetCallback(bool online);
    void OnSignInBeginCallback();
    void OnSignInFinishedCallback(bool signedIn);
    void OnSavedGamesFinished();
    Routine Wait();
    void GoToProfileSelectMenu();

    bool SignInSuccessful = false;
};

/// What the buttons for saved games, scores and achievements call.
class BrinkoServicesInteraction : public Component {
    REFLECTED(BrinkoServicesInteraction);

public:
    void ShowSavedGame();
    void ShowLeaderboard();
    void ShowAchievements();

    /// Destroyed when the sign-in has ended.
    Ref<SceneObject> WaitingScreen;

protected:
    void OnCreate() override;
};

/// Greys out and disables a services button while the player is signed out.
class ToggleServicesMesh : public Component {
    REFLECTED(ToggleServicesMesh);

public:
    static bool GetShouldShowServicesMesh();
    void ToggleMeshProperties(bool on);

    /// Without one, the widget on this object is greyed.
    Ref<Drawable> RendComp;
    Ref<HitBox> ColliderComp;

protected:
    void OnCreate() override;
    void OnEnable() override { ToggleMeshProperties(GetShouldShowServicesMesh()); }
};

} // namespace skerrow
