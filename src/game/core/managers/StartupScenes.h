#pragma once

#include "engine/scene/Component.h"

// The components that lead from launch, through consent and the intro, to the main menu.
namespace skerrow {

class AudioSource;
class ClipPlayer;
struct SceneLoad;

/// Runs the first scene: it chooses the quality for the device, and asks for the player's consent until it is given.
class BrinkoConsent : public Component {
    REFLECTED(BrinkoConsent);

public:
    /// The intro that suits the device.
    std::string SceneName;
    /// The consent screen.
    Ref<SceneObject> HUD;

    void SetConsent();

protected:
    void OnCreate() override { HUD->SetActive(false); }
    void OnFirstFrame() override { StartRoutine(Launch()); }

private:
    Routine Launch();

    /// The intro, held back until the player accepts.
    std::shared_ptr<SceneLoad> Operation;
};

/// Plays the logo over its film while the games services start. The logo's clip calls the three operations.
class LogoAnimController : public Component {
    REFLECTED(LogoAnimController);

public:
    /// Plays the film.
    Ref<ClipPlayer> VideoComponent;
    /// Has the clip "Logo".
    Ref<ClipPlayer> AnimComponent;
    Ref<SceneObject> Flag;
    Ref<AudioSource> LogoIntroSound;
    /// Lets a menu load that is held back go ahead. The scene or the clip sets it.
    bool CanLoadScene = false;

    void TurnOnFlag() { Flag->SetActive(true); }
    void PlayLogoIntroSound();
    void LoadMainMenu();

protected:
    void OnCreate() override { Flag->SetActive(false); }
    void OnFirstFrame() override { StartRoutine(PlayLogo()); }
    void OnUpdate() override;

private:
    Routine PlayLogo();

    std::shared_ptr<SceneLoad> LoadOperation;
};

/// Shows the rich form of the intro's film on devices that can afford it, and the plain one on others.
class BrinkoMovieManager : public Component {
    REFLECTED(BrinkoMovieManager);

public:
    Ref<SceneObject> SmallPlayer;
    Ref<SceneObject> LargePlayer;

protected:
    void OnCreate() override;
};

/// Goes on to another scene after two frames.
class LoadSceneByName : public Component {
    REFLECTED(LoadSceneByName);

public:
    std::string SceneNameToLoad;

protected:
    void OnFirstFrame() override { StartRoutine(Load()); }

private:
    Routine Load();
};

} // namespace skerrow
