#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/images/Atlas.h"
#include "game/screens/story/BackgroundType.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class Button;
class HealthWindowSettings;
class Label;
class Picture;
class Sprite;

/// The talk with a story giver: a picture and music by the giver's kind, its portrait and a text. A fishing giver
/// offers fleet repairs and, once the story has taught dabloons, the dabloon upgrades; the others lower the wanted
/// rating for an advert.
class UIStoryMissionMenu : public Component {
    REFLECTED(UIStoryMissionMenu);

public:
    struct BackgroundData {
        RECORD(BackgroundData);

        E_BACKGROUND_TYPE Background = E_BACKGROUND_TYPE::SKULL;
        E_GAME_MUSIC Music = E_GAME_MUSIC::THEME;
        Artwork BackgroundTexture;
    };

    Ref<Picture> BGTexture;
    std::vector<BackgroundData> Background;
    Ref<Button> CloseButton;
    Ref<Button> UpgradeButton;
    Ref<Button> RepairFleetButton;
    Ref<Button> ReduceBountyButton;
    Ref<Sprite> PortraitSprite;
    Ref<Label> InformationText;
    Ref<SceneObject> FleetPanel;
    Ref<Button> Btn_SlightRepair;
    Ref<Button> Btn_StandardRepair;
    Ref<Button> Btn_LargeRepair;
    Ref<HealthWindowSettings> FleetHealthSettingsSlight;
    Ref<HealthWindowSettings> FleetHealthSettingsStandard;
    Ref<HealthWindowSettings> FleetHealthSettingsLarge;
    Ref<Button> Btn_CloseFleetPanel;
    BackgroundData CurrBackground;
    /// Set by the story once dabloons have been taught.
    bool ShowDabloonUpgradeButton = false;
    /// Off while the dabloon upgrades lie over the menu, so that hiding it for them keeps the game paused.
    bool doDisable = true;

    /// An empty message becomes the loaded chapter's description or its next hint.
    void Setup(const std::string& portraitSpriteName, E_BACKGROUND_TYPE background, bool shouldShowMissionText,
               const std::string& customMessage);
    void OpenUpgradeMenu();
    void ReturnToMenu();
    void BlockButtons();
    void OpenFleetRepairPanel();
    void CloseFleetPanel();
    void OpenRepairFleetConfirmation(HealthWindowSettings* settings);
    void ReduceBounty();
    void CloseMenu();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The word of a giver may be about the bounty, so the wanted bar shows over the menu while it is open.
    void LiftWantedBar(bool lift);
    void SetButtonsEnabled(bool enabled);

    /// Shown again as the upgrades close over it.
    bool IsReturningFromUpgrades = false;
};

} // namespace skerrow
