#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

// The two menus that choose and show the captain's profile.
namespace skerrow {

class Button;
class Label;
class NameContainer;
class PlayButtonAnimController;
class PlayerProfile;
class ProgressBar;
class ScrollView;
class TextField;
class UIProfileButton;
class Widget;

/// Lists the profiles on this computer, with an entry to create one while there are fewer than MaxProfiles.
class UIProfileSelect : public Component {
    REFLECTED(UIProfileSelect);

public:
    static constexpr int MaxProfiles = 3;

    /// Rebuilds the list from the files.
    void RefreshButtons(bool resetScrollView);
    /// An entry with blank figures at the end of the list.
    Ref<UIProfileButton> AddProfileButton();
    void ScrollToBottom();
    Ref<UIProfileButton> GetLastButton() const;
    void CloseMenu();

    Ref<class UICreateProfileButton> CreateProfileTemplate;
    Ref<UIProfileButton> ButtonTemplate;
    Ref<class UIDamagedProfileEntry> DamagedTemplate;
    Ref<skerrow::ScrollView> ScrollView;
    Ref<SceneObject> ButtonGrid;

protected:
    void OnEnable() override;
};

/// The entry that names a new profile, showing the name in its own field as it is typed.
class UICreateProfileButton : public Component {
    REFLECTED(UICreateProfileButton);

public:
    void SetupButton(bool glow);
    void SetInputFocus();
    void NameProfile();

    Ref<Button> ButtonComponent;
    Ref<TextField> InputComponenet;
    Ref<Label> NameText;
    Ref<SceneObject> Glow;
    /// Shown while a name is being typed: how to keep it, or leave it.
    Ref<SceneObject> NamingHint;
    Ref<NameContainer> ProfileNames;
    Ref<UIProfileSelect> ProfileScreen;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine SetFocusCallback();
    Routine CreateProfile(std::string name);
    /// Tells the player, and starts over with a new name when they confirm.
    void Refuse(std::string message);
    static void SetControllerInput(bool on);

    bool IsCreating = false;
    /// From the press that opens the field until its name is submitted or the field is left; the list gains a card
    /// only once a name is taken.
    bool IsNaming = false;
};

/// One profile's entry: loads it, deletes it or opens its chests. The placeholder of a creation has no profile.
class UIProfileButton : public Component {
    REFLECTED(UIProfileButton);

public:
    void SetupButton(Ref<PlayerProfile> profile, bool showInstructions);
    void SetupButtonWithDefaultInfo();
    void SetIndex(int index) { Index = index; }
    void TryLoadProfile();
    void DeleteProfile();
    void OpenChestMenu();

    std::string NameTextValue() const;
    void SetNameTextValue(std::string_view name);

    Ref<Button> ButtonComponent;
    Ref<Label> NameText;
    Ref<Button> DeleteProfileButton;
    Ref<Button> ChestButtonComponent;
    Ref<Label> NumChestsText;
    Ref<Label> InstructionsText;
    Ref<Label> GoodsText, GoldText, EmeraldText, SapphireText, RubyText, DiamondText;
    Ref<ProgressBar> XPBar;
    Ref<Label> XPText;
    Ref<ProgressBar> PercentCompleteBar;
    Ref<Label> PercentText;
    Ref<UIProfileSelect> ProfileScreen;
    Ref<PlayerProfile> Profile;
    int Index = 0;

protected:
    void OnCreate() override;

private:
    static bool CanOpenChests();
    void ShowShip(const PlayerProfile& profile);
};

/// A save file that cannot be read, listed with what is wrong and where it lies so that the player can copy it away.
/// It cannot be chosen.
class UIDamagedProfileEntry : public Component {
    REFLECTED(UIDamagedProfileEntry);

public:
    void Show(std::string_view name, std::string_view reason, std::string_view path);

    Ref<Label> NameText;
    Ref<Label> ReasonText;
    Ref<Label> PathText;
};

/// The loaded profile's screen, from which Play sets sail.
class UIProfile : public Component {
    REFLECTED(UIProfile);

public:
    void CloseMenu();
    void PlayGame();
    void GoToShopMenu();
    Routine WaitThenExecute(Callback<> action, float seconds);

    Ref<PlayButtonAnimController> PlayButton;
    Ref<Button> ShopButton;
    Ref<Widget> FadePanelUI;
    float FadeTime = 0.15f;
    /// Greets the captain by name.
    Ref<Label> CaptainText;
    /// The captain's gold, which an advert adds to here.
    Ref<Label> GoldText;
    /// Opens the chests in store. With none it stands greyed and lets clicks through, rather than answer nothing.
    Ref<Button> ChestsButton;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowGold();
    void ShowChests();

    /// The count that the chests' button last showed, so that its look is only set again when the count changes.
    int ShownChests = -1;

    bool IsLaunching = false;
};

} // namespace skerrow
