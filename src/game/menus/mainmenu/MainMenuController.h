#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "game/hud/DeviceMenus.h"

namespace skerrow {

class HitBox;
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

} // namespace skerrow
