#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Statics.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "game/hud/DeviceMenus.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class ClipPlayer;
class HitBox;
class Label;
class Navigable;
class Widget;

/// Owns the menus of the main-menu scene, its children, of which one is shown at a time, switched by name behind a
/// short fade. The road to sea runs Main, the games services' flag, ProfileSelect, Profile and LaunchGame.
class MainMenuController : public Component {
    REFLECTED(MainMenuController);

public:
    /// Empty once the main menu's scene is gone.
    static inline Ref<MainMenuController> Instance;
    /// The menu shown when the scene starts; a run that is quit comes back to "Profile".
    static inline std::string StartingMenu = Resettable(StartingMenu, std::string("Main"));

    /// Switches behind the fade, running onShown while the screen is dark. Gives the menu at once, still hidden,
    /// or nothing after logging when no menu's name contains the text.
    Ref<SceneObject> GoToMenu(std::string_view name, Callback<> onShown = {});
    /// The first menu whose name contains the text, in any case.
    Ref<SceneObject> GetMenu(std::string_view name) const;
    void LaunchGame();

    void GoToMainMenu();
    void GoToProfile();
    void GoToOptions();
    void GoToCredits();
    void GoToLastMenu();
    void GoToStoreMenu();
    void GoToOpenChestMenu();
    /// To the chests won in play, or to the others when the profile holds any of those.
    void OpenChestMenu(bool showChest);
    /// Twenty gold for the loaded profile once an advert has been watched.
    void WatchRewardAd();

    void GoToFacebook() { OpenLink(FacebookURL); }
    void GoToTwitter() { OpenLink(TwitterURL); }
    void GoToInstagram() { OpenLink(InstagramURL); }
    void GoToWebsite() { OpenLink(KelvoURL); }

    void SetFlagVisibility(bool visible);
    bool FlagIsActive() const;
    void ShowInventory();
    void CloseInventory();

    Ref<SceneObject> CurrentMenu() const { return Current; }
    Ref<SceneObject> LastMenu;

    Ref<SceneObject> FlagGo;
    std::vector<Ref<SceneObject>> Menus;
    /// Made under the controller when the scene starts, and switched like the others.
    DeviceMenus DeviceMenusToSpawn;
    Ref<SceneObject> HUD;
    Ref<Widget> FadePanel;
    float FadeTime = 0.15f;
    /// Links to the makers' pages. A button whose link is empty is hidden.
    std::string FacebookURL, InstagramURL, TwitterURL, KelvoURL;
    Ref<Navigable> AdNavigation, KelvoNavigation;
    Ref<HitBox> GoogleCollider, KelvoCollider, AdCollider;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static void OpenLink(const std::string& address);
    void HideUnsetLinks();
    Routine LinkBottomRow();
    void FinishSwitch(Ref<SceneObject> target, Callback<> onShown);

    Ref<SceneObject> Current;
    /// A second click in the frame of the first asks for no second advert.
    uint64_t AdRequestFrame = std::numeric_limits<uint64_t>::max();
};

/// The title's own menu, whose buttons act when their press clip has played.
class UIMainMenu : public Component {
    REFLECTED(UIMainMenu);

public:
    void PlayClick();
    void OptionsClick();
    void CreditsClick();
    /// Closes the game, its profile already saved.
    void QuitClick();
    void GooglePlayClick();
    void WebsiteClick();
    void FacebookClick();
    void InstagramClick();
    void TwitterClick();
    void OpenShopClick();
    void OpenChestClick();

    void UpdateChests();
    void ResetAnimEvent();
    /// Plays the first clip containing the clip's name on each player whose object's name contains the object's;
    /// OnAnimFinished runs when the last one started has played.
    void PlayAnimation(std::string_view objectName, std::string_view clipName, E_GAME_SFX sound);

    float AnimationDelay = 0.15f;
    std::vector<Ref<ClipPlayer>> AllAnimations;
    Ref<SceneObject> Chest, ChestCircle;
    Ref<Label> NumChestsText;
    Event<> OnAnimFinished;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void Press(std::string_view objectName, std::string_view clipName, E_GAME_SFX sound, Callback<> action);
    Routine FireAfter(float seconds);
    Routine StartAnimations();

    RoutineHandle PendingClip;
};

/// The sounds and effects that the main menu's clips call for. Input waits for AllowInput from its opening clip.
class MainMenuButtonController : public Component {
    REFLECTED(MainMenuButtonController);

public:
    using WaveSoundToggledEvent = Event<bool>;
    static inline WaveSoundToggledEvent OnWaveSoundToggle;

    void PlayWave();
    void PlayReload();
    void EnableBombVFX();
    void PlayMusic();
    void AllowInput();

    Ref<SceneObject> BombSparksParticle, BombGlowParticle;
    Ref<class AudioSource> WaveSource, ReloadSource;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ToggleWave(bool on);
};

/// Marks a button of the main menu.
class MainMenuButton : public Component {
    REFLECTED(MainMenuButton);
};

/// The profile screen's Play button, whose spin launches the game.
class PlayButtonAnimController : public Component {
    REFLECTED(PlayButtonAnimController);

public:
    void PlaySpin();
    /// The spin's last event.
    void FinishedSpin();

    AudioClip Clip;
    Ref<class ClipMachine> AnimatorComponent;

protected:
    void OnCreate() override;
};

} // namespace skerrow
