#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace skerrow {

class Arrangement;
class Button;
class Widget;

namespace BrinkoCheats {
class CommandSet;
}

/// The panel of cheat buttons over the sea: one button for each command, in order, and ten of its own for quick tests.
class DebugButtons : public Component {
    REFLECTED(DebugButtons);

public:
    static constexpr std::string_view Template = "UI/Debug/DebugButtons";

    /// In a development run, adds the panel's gear to the HUD's test buttons; in a normal run, nothing.
    static void AddTo(SceneObject& testButtons);

    DebugButtons();
    ~DebugButtons() override;

    /// Shows the god-mode state; may be unset.
    Ref<Button> GodModeButton;
    Ref<Button> ToggleButton;
    /// What ToggelButtonsActive shows and hides.
    std::vector<Ref<Widget>> Grids;
    /// Receives a button for each command.
    Ref<Arrangement> table;
    Ref<SceneObject> buttonTemplate;

    void ChangeQuality();
    void ToggelButtonsActive();
    void ToggleGodMode();
    void DamageEnemies();
    void TeleportToSouthHut();
    void TeleportRandomBoss();
    void IncreaseBounty();
    void KillBounty();
    void HurtBoss();
    void LevelUp();

    /// Opens one of the developers' test scenes.
    void LoadTestScene(std::string scene);

    /// Makes one button for each command, in order, in place of whatever the table held.
    void BuildButtons();
    BrinkoCheats::CommandSet* Commands() const { return List.get(); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override { BuildButtons(); }

private:
    /// Lets V put the player's ship on autoplay.
    static void FitAutoPlay();

    std::unique_ptr<BrinkoCheats::CommandSet> List;
};

} // namespace skerrow
