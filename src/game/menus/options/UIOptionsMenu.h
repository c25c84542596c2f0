#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class AudioSource;
class Button;
class Label;
class Slider;
class Toggle;
class UIQualitySettingsScreen;

/// The options, in the main menu and at sea: volumes, shadows, damage numbers, tutorial windows and tool tips. Values
/// of the computer are preferences; the tutorial and tool-tip switches belong to the loaded profile.
class UIOptionsMenu : public Component {
    REFLECTED(UIOptionsMenu);

public:
    virtual void SetupOptions();
    void ChangeBGMVolume();
    void ChangeSFXVolume();
    void ToggleBGM();
    void ToggleSFXVolume();
    void ToggleShadows();
    void ToggleDmgNumbers();
    void ResetTutorials();
    void ResetToolTips();
    void SetShowTutorial(bool on);
    void SetShowToolTips(bool on);
    void OpenMusicMenu();
    void CloseMusicMenu();
    void PlayBGMTest();
    void PlaySFXTest();
    void DisplayResolution();
    void GoBack();

    Ref<Slider> BGMSlider, SFXSlider;
    Ref<Label> VolumeText, SFXText;
    Ref<SceneObject> BGMToggle, SFXToggle;
    Ref<Toggle> ShadowsToggle, ShowDmgNumToggle, TutorialToggle, ShowToolTipsToggle;
    Ref<AudioSource> BGMSource, SFXSource;
    Ref<Button> ResolutionButton;
    Ref<SceneObject> MusicMenuBtnTransform;
    Ref<SceneObject> OptionsMenu, MusicMenu;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static bool InSea();
    /// The frame of the options' window, which holds all of its controls.
    SceneObject* WindowFrame() const;
    void ShowVolume(Slider& slider, Label* text, SceneObject* muted, bool& playTest, AudioSource* test);

public:
    /// Sets the toggle and shows its tick or cross.
    static void SetCheckMark(Toggle* toggle, bool on);
    /// Shows a tick or a cross on the toggle without changing it.
    static void ShowMark(Toggle* toggle, bool check);

private:
    /// The distance from one row of switches to the next.
    static constexpr float CaptainRowHeight = 110;

    void FitFrameToRows(bool showsCaptainRows);

    bool ShouldPlayMusic = false;
    bool ShouldPlaySound = false;
    float FullFrameHeight = 0;
};

/// The options with the daily quests' line on the HUD, a page of hints at sea, the quality screen and the way out.
class UIOptionsMenu_Game : public UIOptionsMenu {
    REFLECTED(UIOptionsMenu_Game);

public:
    void SetupOptions() override;
    void ToggleShowDailyQuestsInfo();
    void SetShowDailyQuestsInfo(bool on);
    void ToggleHints();
    void OpenQualitySettings();
    /// Leaves the run for the main menu.
    void QuitToMainMenu();

    Ref<Toggle> ShowHintsToggle;
    Ref<Label> ShowHintsText;
    std::vector<Ref<SceneObject>> DailyQuestGos, ToolTipsHolderGos;
    Ref<Toggle> ShowDailyQuestToggle;
    Ref<Label> DailyQuestInfoText;
    Ref<Button> QualitySettingsButton;
    Ref<SceneObject> QualitySettingsHolder;
    Ref<UIQualitySettingsScreen> QualitySettingsTemplate;

protected:
    void OnCreate() override;

private:
    bool HasUpdatedPages = false;
};

} // namespace skerrow
