#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <optional>

namespace skerrow {

class Button;
class Label;
class Sprite;

/// The talk at a pirates' cove: the story's word or a hint, the dabloon tutorial once, and the way to the dabloon
/// upgrades once the story has opened them. It keeps the game paused from its opening to its closing, also while the
/// upgrades or the tutorial lie over it.
class UIPiratesCoveMenu : public Component {
    REFLECTED(UIPiratesCoveMenu);

public:
    static constexpr std::string_view DefaultHintIcon = "Skull_Human_Avatar";

    Ref<Button> DabloonTutorialButton;
    Ref<Button> DabloonUpgradeButton;
    Ref<Button> backButton;
    Ref<Label> hintText;
    Ref<Sprite> hintIcon;
    /// Raised each time the menu is set up.
    Event<> OnPirateCoveMenuOpened;
    /// Set by the story once dabloons have been taught.
    bool ShowDabloonUpgradeButton = false;

    /// Shows the loaded chapter's description in place of the hint when asked to.
    void Setup(bool showStoryText, const std::string& hint);
    /// Without a hint the text stays as it is.
    void Setup(std::optional<std::string> hint);
    void SetupInfo(std::optional<std::string> iconSpriteName, std::optional<std::string> hint);
    void ShowDabloonTutorial();
    void OpenDabloonUpgradeMenu();
    void CloseMenu(bool playButtonPush);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateButtons();

    /// Hidden while the upgrade menu lies over it.
    bool IsUnderUpgrades = false;
};

} // namespace skerrow
