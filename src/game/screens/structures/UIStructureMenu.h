#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace skerrow {

class Arrangement;
class Button;
class Label;
class Sprite;
class Structure;
class StructureService;
class UIStructureCountdown;
class UIStructureServiceButton;
class UIUpgradeStructureButton;

/// The screen of one structure: its level, its services and the upgrade while it is idle, or the countdown of what it
/// is doing, with a wait that shortens it and a price that finishes it. The game is paused while it shows.
class UIStructureMenu : public Component {
    REFLECTED(UIStructureMenu);

public:
    static constexpr std::string_view UPGRADE_STRUCTURE_ICON = "Upgrade_Arrow_Icon";
    static constexpr std::string_view RUSH_ICON = "Fortress_Build_Rush_Icon";
    static constexpr std::string_view REBUILD_ICON = "Rebuld_Fortress_Icon";
    static constexpr int ResetPrice = 1000;
    static constexpr int RushIconSize = 220;
    static constexpr float RushIconX = -2, RushIconY = 2;

    Ref<Label> NameText, LevelText;
    Ref<SceneObject> ButtonHolderGo;
    Ref<Arrangement> ButtonGrid;
    Ref<Button> CloseButton, DestroyStructureButton, RepairButton;
    Ref<UIStructureCountdown> CountdownTemplate;
    Ref<UIStructureServiceButton> ServiceButtonTemplate;
    Ref<UIUpgradeStructureButton> UpgradeButtonTemplate;
    Ref<Structure> OwningStructure;
    Ref<UIStructureCountdown> Countdown;
    bool WasOpenedFromCaptainsLog = false;

    void SetStructure(Structure* structure, bool openedFromCaptainsLog);
    void SetStructure(Structure& structure, bool openedFromCaptainsLog) {
        SetStructure(&structure, openedFromCaptainsLog);
    }
    /// Whether it shows the structure of that id.
    bool IsMatchingStructure(std::string_view id) const;
    virtual void TryStartService(int index);
    virtual void CloseMenu();

    void ShowAvailableServices();
    void ShowBuildTimer();
    virtual void ShowServiceTimer();
    virtual void SetupUI();
    virtual void SpawnUpgradeButton();
    virtual void SetupServicesButtons();
    void TryEnableRepairButton();

    void TryUpgrade();
    void TryDecreaseCountdown();
    void TryCompleteStructureBuild();
    void DestroyStructure();

    /// "Upgrade Harbor to Level 2.\nUnlocks Harbor Cutter.\nUpgrade Time: 4 Hrs." for the menu, or the same on one line
    /// for the confirmation; empty where the upgrade names no service.
    static std::string UpgradeText(const Structure& structure, const Structure& upgrade, bool forMenu);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// One service button for each index, set up as the structure sees that service.
    void AddServiceButton(int index, bool active);
    void ShowCountdown(std::string_view name);
    /// Puts the keys' and the gamepad's focus on what the view offers: the countdown's buttons while it shows, else
    /// the first card, else the close button; never on the reset at the foot of the window, which one careless
    /// press would take.
    void FocusView();

private:
    void Subscribe();
    void Unsubscribe();
    void ShowHud(bool shown);
    void CompleteBuild();
    void RewardAdWatched();
    void ConfirmReset();
    void ResetToFort();
    bool IsShowing = false;
};

} // namespace skerrow
