#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace skerrow {

class Button;
class Grid;
class Label;
class Mission;
class Sprite;
class UIMissionBonus;

/// One offer of a mission hut: what it asks, what it pays, and the button that picks it or puts it back.
class UIMissionTemplate : public Component {
    REFLECTED(UIMissionTemplate);

public:
    Ref<Label> NameText;
    Ref<Label> DescriptionText;
    Ref<Sprite> Icon;
    Ref<SceneObject> GlowGo;
    Ref<Button> ButtonComp;
    Ref<SceneObject> DarkOverlay;
    Ref<skerrow::Grid> Grid;
    Ref<UIMissionBonus> MissionBonusTemplate;
    /// Owned by the giver and the mission manager.
    Ref<Mission> Template;

    void SetTemplate(Mission* mission);
    void UpdateUI();
    void ShowRewards();
    /// Sets this card's look, and every sibling's, from the manager's queue.
    void UpdateMissionStatus();
    void ShowDarkOverlay();
    void HideDarkOverlay();
    void SetActiveMission();
    void SetUnactiveMission();
    void TryAssignMissionToPlayer();
    void AssignMissionToPlayer();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void SetButtonWord(std::string_view word);
    bool IsQueued() const;
    void CloseHoldingMenu();
};

/// A mission hut's offers, one card each. What the player picks is given when the menu closes.
class UIMissionMenu : public Component {
    REFLECTED(UIMissionMenu);

public:
    static constexpr float VoiceVolume = 1.5f;
    static constexpr float HutMusicTransition = 0.5f;

    Ref<Sprite> PortraitSprite;
    Ref<UIMissionTemplate> MissionCardTemplate;
    Ref<Button> CloseButton;
    /// Shown while at least one offer is listed.
    Ref<SceneObject> SingleMissionInfo;
    Ref<Button> NewMissionsButton;

    void Setup(const std::vector<Held<Mission>>& inMissions, const std::string& inPortraitName, AudioClip introClip);
    void Setup(const std::vector<Held<Mission>>& missions);
    void GenerateNewMissions();
    void CloseMenu();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<skerrow::Grid> CardGrid() const;
};

/// The HUD's countdown of a running timed mission.
class UIMissionTimer : public Component {
    REFLECTED(UIMissionTimer);

public:
    Ref<Label> TimerText;
    Ref<Mission> CurrentMission;

    void OnAccepted();
    void TickTimer(int timeRemaining);

protected:
    void OnFirstFrame() override;

private:
    void Hide();
};

} // namespace skerrow
