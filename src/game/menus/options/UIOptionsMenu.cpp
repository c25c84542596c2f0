/*
 * Drives the options window, both in the main menu and paused over a run. Enabling the component
 * pauses the run, fills the controls from the stored preferences and the loaded profile, and
 * brings the music down; disabling it resets the sleep setting and saves the profile. In between,
 * the sliders and switches store and apply their values at once through change handlers, so
 * nothing waits for a confirmation. The base OnEnable calls the virtual SetupOptions, which is how
 * the run's version adds its own rows to the same sequence. InSea guards the steps that need a
 * running game.
 */
#include "game/menus/options/UIOptionsMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/managers/BrinkoLightManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Device.h"
#include "game/hud/InGameHUD.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/menus/options/UIQualitySettingsScreen.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
namespace {

/// The music button as it stands while the music list is shut: its caption, and the list's marker hidden.
void ShowMusicButtonClosed(SceneObject* button) {
    // The caption is looked up under child 0 and the marker is child 1, so a button with fewer
    // than two children is left alone.
    if (!button || button->ChildCount() < 2)
        return;
    if (Label* caption = button->Child(0).GetInChildren<Label>())
        caption->Text = "Music Selection";
    button->Child(1).SetActive(false);
}

} // namespace

REFLECT(UIOptionsMenu, Component,
        FIELDS(BGMSlider, SFXSlider, VolumeText, SFXText, BGMToggle, SFXToggle, ShadowsToggle, ShowDmgNumToggle,
               TutorialToggle, ShowToolTipsToggle, BGMSource, SFXSource, ResolutionButton, MusicMenuBtnTransform,
               OptionsMenu, MusicMenu),
        OPERATIONS(ChangeBGMVolume, ChangeSFXVolume, ToggleBGM, ToggleSFXVolume, ToggleShadows, ToggleDmgNumbers,
                   ResetTutorials, ResetToolTips, OpenMusicMenu, CloseMusicMenu, PlayBGMTest, PlaySFXTest,
                   DisplayResolution, GoBack));
REFLECT(UIOptionsMenu_Game, UIOptionsMenu,
        FIELDS(ShowHintsToggle, ShowHintsText, DailyQuestGos, ToolTipsHolderGos, ShowDailyQuestToggle,
               DailyQuestInfoText, QualitySettingsButton, QualitySettingsHolder, QualitySettingsTemplate),
        OPERATIONS(ToggleShowDailyQuestsInfo, ToggleHints, OpenQualitySettings, QuitToMainMenu));

// Both the HUD and the game manager must exist. With either one gone, the page neither pauses nor
// resumes anything and leaves the HUD alone.
bool UIOptionsMenu::InSea() {
    return InGameHUD::Instance && GameManager::Instance();
}

// The two sliders are required and are used without a check throughout; the switches may be
// missing from a layout. The lambdas drop the new value because the handlers read it back from
// their controls, which also lets ToggleBGM and ToggleSFXVolume call the volume handlers directly.
void UIOptionsMenu::OnCreate() {
    BGMSlider->OnChange.Set(this, [this](float) { ChangeBGMVolume(); });
    SFXSlider->OnChange.Set(this, [this](float) { ChangeSFXVolume(); });
    if (ShadowsToggle)
        ShadowsToggle->OnChange.Set(this, [this](bool) { ToggleShadows(); });
    if (ShowDmgNumToggle)
        ShowDmgNumToggle->OnChange.Set(this, [this](bool) { ToggleDmgNumbers(); });
    if (TutorialToggle)
        TutorialToggle->OnChange.Set(this, [this](bool) { ResetTutorials(); });
    if (ShowToolTipsToggle)
        ShowToolTipsToggle->OnChange.Set(this, [this](bool) { ResetToolTips(); });
}

void UIOptionsMenu::OnEnable() {
    // Paired with the NONE raised in OnDisable; ToggleShadows raises QUEST again while the page is
    // showing.
    BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::QUEST);
    if (InSea())
        GameManager::TogglePause(true);
    SetupOptions();
    // Paused at the options, the display may rest as the computer is set to; in play it never does.
    Screen::SetSleep(Screen::Sleep::AsTheSystemSays);
    if (BrinkoAudioManager::BGMManager) {
        // While the page is up, the music slider is heard through BGMSource, which ChangeBGMVolume
        // sets and plays, and not through the manager turned down here.
        BrinkoAudioManager::BGMManager->SetBGMVolume(0);
        if (MainMenuController::Instance)
            BrinkoAudioManager::BGMManager->PauseBGM(true, true);
    }
    BrinkoAnalyticsManager::ScreenVisit(E_STANDARD_SCREEN::Pause);
    ShowMusicButtonClosed(MusicMenuBtnTransform.Get());
}

void UIOptionsMenu::OnDisable() {
    Screen::SetSleep(Screen::Sleep::Never);
    // Cleared so that the next opening again swallows the first change of each slider, which is
    // the one SetupOptions makes.
    ShouldPlayMusic = false;
    ShouldPlaySound = false;
    BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::NONE);
    // The tutorial and tool-tip handlers change the profile in memory only, so their choices are
    // written out here, when the page closes.
    if (PlayerProfile::LoadedProfile)
        PlayerProfile::SaveProfile();
}

void UIOptionsMenu::SetupOptions() {
    // Filling the sliders raises their handlers, which store the same values; the flags keep them quiet.
    BGMSlider->SetValue(BrinkoPlayerPrefs::BGMVolume());
    SFXSlider->SetValue(BrinkoPlayerPrefs::SFXVolume());
    // Passing no test source makes these two calls refresh only the number and the mute marker:
    // ShowVolume returns before it reaches the flag. They also cover a slider whose value was
    // already right and may not have raised its handler.
    ShowVolume(*BGMSlider, VolumeText, BGMToggle, ShouldPlayMusic, nullptr);
    ShowVolume(*SFXSlider, SFXText, SFXToggle, ShouldPlaySound, nullptr);
    // Every switch of the page shows a tick or a cross, as the profile's two do.
    SetCheckMark(ShadowsToggle, BrinkoPlayerPrefs::ShowShadows());
    SetCheckMark(ShowDmgNumToggle, BrinkoPlayerPrefs::ShowDamageText());
    if (InSea()) {
        Log::Info("Hud: {}", InGameHUD::Instance->Self().Name);
        InGameHUD::UpdateScreenElements();
    }
    const bool hasProfile = PlayerProfile::LoadedProfile != nullptr;
    if (hasProfile) {
        SetShowTutorial(PlayerProfile::LoadedProfile->ShouldShowGraphicWindows);
        SetShowToolTips(PlayerProfile::LoadedProfile->ShouldShowToolTip);
    }
    // These two switches edit the loaded profile, so without one there is nothing for them to
    // change and they are hidden.
    if (TutorialToggle)
        TutorialToggle->Self().SetActive(hasProfile);
    if (ShowToolTipsToggle)
        ShowToolTipsToggle->Self().SetActive(hasProfile);
    FitFrameToRows(hasProfile);
}

void UIOptionsMenu::FitFrameToRows(bool showsCaptainRows) {
    // Without a captain the row of the captain's own switches is hidden; the frame loses its height, so that the
    // buttons at its foot close up under the switches that are left instead of leaving a hole above them.
    if (!TutorialToggle)
        return;
    SceneObject* frame = WindowFrame();
    Widget* frameWidget = frame ? frame->Get<Widget>() : nullptr;
    if (!frameWidget)
        return;
    // The full height is taken once, before the first change, and the short height is always
    // worked out from it. A frame 900 high becomes 790 without a captain, stays 790 on later
    // openings, and returns to 900 once a profile is loaded.
    if (FullFrameHeight <= 0)
        FullFrameHeight = frameWidget->Size.y;
    frameWidget->Size.y = showsCaptainRows ? FullFrameHeight : FullFrameHeight - CaptainRowHeight;
}

SceneObject* UIOptionsMenu::WindowFrame() const {
    return OptionsMenu ? OptionsMenu->FindChild("Frame") : nullptr;
}

// Shared by both sliders; the caller hands in its own flag by reference. The first call with a
// test source only arms the flag, and later calls start the sound unless it is still playing, so
// dragging a slider does not restart it at each step.
void UIOptionsMenu::ShowVolume(Slider& slider, Label* text, SceneObject* muted, bool& playTest, AudioSource* test) {
    const float value = slider.GetValue();
    // Shown as a rounded percentage: 0.456 reads "46". The marker below looks at the raw value
    // instead, so 0.004 reads "0" without counting as muted.
    if (text)
        text->Text = std::to_string(static_cast<int>(std::nearbyint(value * 100)));
    if (muted)
        muted->SetActive(value <= 0);
    if (!test)
        return;
    if (playTest) {
        if (!test->IsPlaying())
            test->Play();
    } else {
        playTest = true;
    }
}

void UIOptionsMenu::ChangeBGMVolume() {
    const float value = BGMSlider->GetValue();
    BrinkoPlayerPrefs::SetBGMVolume(value);
    // The volume is set before ShowVolume may start the source, so the test sound begins at the
    // new level.
    if (BGMSource)
        BGMSource->Volume = value;
    ShowVolume(*BGMSlider, VolumeText, BGMToggle, ShouldPlayMusic, BGMSource);
}

void UIOptionsMenu::ChangeSFXVolume() {
    const float value = SFXSlider->GetValue();
    BrinkoPlayerPrefs::SetSFXVolume(value);
    // The preference keeps the slider's own value, while the manager is given decibels; the
    // conversion belongs here and must not leak into what is stored.
    if (BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->SetVolume(BrinkoSFXManager::EffectsDecibels(value));
    ShowVolume(*SFXSlider, SFXText, SFXToggle, ShouldPlaySound, SFXSource);
}

// Mutes in one direction only: the zero is stored over the earlier volume, which is not
// remembered, and pressing again leaves it at zero. The player gets sound back by moving the
// slider.
void UIOptionsMenu::ToggleBGM() {
    PlayButtonPush();
    if (BGMToggle)
        BGMToggle->SetActive(true);
    BGMSlider->SetValue(0);
    // Called directly so that the zero is stored and shown even if the slider was at 0 already and
    // raised nothing.
    ChangeBGMVolume();
}

void UIOptionsMenu::ToggleSFXVolume() {
    PlayButtonPush();
    if (SFXToggle)
        SFXToggle->SetActive(true);
    SFXSlider->SetValue(0);
    ChangeSFXVolume();
}

void UIOptionsMenu::ToggleShadows() {
    PlayButtonPush();
    const bool on = ShadowsToggle->IsOn();
    BrinkoPlayerPrefs::SetShowShadows(on);
    ShowMark(ShadowsToggle, on);
    Quality::SetShadows(on);
    // Raised only while the page is showing, since OnDisable has by then announced NONE and a late
    // QUEST would undo that.
    if (IsEnabled() && Self().IsActiveInScene())
        BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::QUEST);
}

void UIOptionsMenu::ToggleDmgNumbers() {
    PlayButtonPush();
    const bool on = ShowDmgNumToggle->IsOn();
    BrinkoPlayerPrefs::SetShowDamageText(on);
    SetCheckMark(ShowDmgNumToggle, on);
    if (InSea())
        InGameHUD::UpdateScreenElements();
}

void UIOptionsMenu::ResetTutorials() {
    PlayButtonPush();
    const bool on = TutorialToggle->IsOn();
    // The profile is touched only when the value differs; the mark is refreshed either way, so the
    // switch still answers without a profile.
    if (PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->ShouldShowGraphicWindows != on)
        PlayerProfile::LoadedProfile->ShouldShowGraphicWindows = on;
    SetShowTutorial(on);
}

void UIOptionsMenu::ResetToolTips() {
    PlayButtonPush();
    const bool on = ShowToolTipsToggle->IsOn();
    if (PlayerProfile::LoadedProfile && PlayerProfile::LoadedProfile->ShouldShowToolTip != on) {
        PlayerProfile::LoadedProfile->ShouldShowToolTip = on;
        // Turning the tips on again also forgets which ones were saved, but only on a real change
        // from off to on. Turning them off leaves that record as it is.
        if (on)
            PlayerProfile::LoadedProfile->SavedToolTips.ResetAllToolTips();
    }
    SetShowToolTips(on);
}

// For filling a switch from a stored value: the silent set keeps its change handler from running,
// which would play the button sound and store the value again.
void UIOptionsMenu::SetCheckMark(Toggle* toggle, bool on) {
    if (!toggle)
        return;
    toggle->SetSilently(on);
    ShowMark(toggle, on);
}

// A switch without a mark, or whose mark carries no sprite, is passed over, so callers need not
// check the layout first.
void UIOptionsMenu::ShowMark(Toggle* toggle, bool check) {
    if (toggle && toggle->Mark)
        if (Sprite* mark = toggle->Mark->Get<Sprite>()) {
            mark->Image = check ? "Button_Check" : "Button_X";
            mark->Alpha = 1;
            // The kit's boxes show their mark only when on; the cross stands for off.
            toggle->Mark->SetActive(true);
        }
}

void UIOptionsMenu::SetShowTutorial(bool on) {
    SetCheckMark(TutorialToggle, on);
}

void UIOptionsMenu::SetShowToolTips(bool on) {
    SetCheckMark(ShowToolTipsToggle, on);
}

void UIOptionsMenu::OpenMusicMenu() {
    if (!OptionsMenu || !MusicMenu)
        return;
    OptionsMenu->SetActive(false);
    MusicMenu->SetActive(true);
}

// Needs both panels, as opening does, so that one is never hidden without the other to take its
// place.
void UIOptionsMenu::CloseMusicMenu() {
    if (!OptionsMenu || !MusicMenu)
        return;
    MusicMenu->SetActive(false);
    OptionsMenu->SetActive(true);
    ShowMusicButtonClosed(MusicMenuBtnTransform.Get());
}

void UIOptionsMenu::PlayBGMTest() {
    if (BGMSource && !BGMSource->IsPlaying())
        BGMSource->Play();
}

void UIOptionsMenu::PlaySFXTest() {
    if (SFXSource && !SFXSource->IsPlaying())
        SFXSource->Play();
}

void UIOptionsMenu::DisplayResolution() {
    if (!ResolutionButton)
        return;
    if (Label* label = ResolutionButton->Self().GetInChildren<Label>())
        label->Text =
            fmt::format("Actual {}\nReal {}x{}\nWidth {} Height {}", BrinkoStatics::GetRealResolution().ToString(),
                        Screen::Width(), Screen::Height(), Screen::Width(), Screen::Height());
}

// Steps back one level at a time. An open music list closes first and the options stay up; only
// the next press leaves the page, to the main menu if there is one, otherwise back to the run.
void UIOptionsMenu::GoBack() {
    PlayButtonPush();
    if (MusicMenu && MusicMenu->IsActiveInScene()) {
        CloseMusicMenu();
        return;
    }
    if (MainMenuController::Instance) {
        MainMenuController::Instance->GoToMenu("Main");
        PlayMusicTrack(E_GAME_MUSIC::THEME, 1);
    } else if (InSea()) {
        GameManager::TogglePause(false);
        // Hiding the object ends in OnDisable, which saves the profile and resets the lights, so
        // neither is repeated here.
        Self().SetActive(false);
        if (BrinkoAudioManager::BGMManager)
            BrinkoAudioManager::BGMManager->UnPauseBGM(true);
    }
}

// The options of a run.

void UIOptionsMenu_Game::OnCreate() {
    // The base wires the shared controls; leaving this call out would leave the sliders and common
    // switches dead.
    UIOptionsMenu::OnCreate();
    if (QualitySettingsButton)
        QualitySettingsButton->Clicked.Set(this, &UIOptionsMenu_Game::OpenQualitySettings);
    if (ShowDailyQuestToggle)
        ShowDailyQuestToggle->OnChange.Set(this, [this](bool) { ToggleShowDailyQuestsInfo(); });
    if (ShowHintsToggle)
        ShowHintsToggle->OnChange.Set(this, [this](bool) { ToggleHints(); });
}

void UIOptionsMenu_Game::SetupOptions() {
    UIOptionsMenu::SetupOptions();
    if (ShowDailyQuestToggle) {
        // The row of the daily quests' line shows only during a run, and its stored state is read
        // only then.
        ShowDailyQuestToggle->Self().SetActive(InSea());
        if (InSea()) {
            ShowDailyQuestToggle->SetSilently(BrinkoPlayerPrefs::ShowQuestInfo());
            SetShowDailyQuestsInfo(BrinkoPlayerPrefs::ShowQuestInfo());
        }
    }
    // The pages are laid out on the first call only. Later openings return here, so whichever page
    // ToggleHints left showing is still there.
    if (std::exchange(HasUpdatedPages, true))
        return;
    for (const Ref<SceneObject>& page : DailyQuestGos)
        page->SetActive(InSea());
    for (const Ref<SceneObject>& page : ToolTipsHolderGos)
        page->SetActive(!InSea());
    if (ShowHintsToggle)
        ShowHintsToggle->Self().SetActive(InSea());
}

void UIOptionsMenu_Game::ToggleShowDailyQuestsInfo() {
    PlayButtonPush();
    const bool on = ShowDailyQuestToggle->IsOn();
    BrinkoPlayerPrefs::SetShowQuestInfo(on);
    SetShowDailyQuestsInfo(on);
}

void UIOptionsMenu_Game::SetShowDailyQuestsInfo(bool on) {
    // Called from the switch's own handler as well as from SetupOptions; the silent set inside
    // SetCheckMark is what keeps the handler from calling itself again.
    SetCheckMark(ShowDailyQuestToggle, on);
    if (DailyQuestInfoText)
        DailyQuestInfoText->Text = on ? "Hide on HUD." : "Show on HUD.";
}

void UIOptionsMenu_Game::ToggleHints() {
    if (!InSea())
        return;
    PlayButtonPush();
    const bool on = ShowHintsToggle->IsOn();
    // On stands for the daily quests' page and off for the hints, so exactly one group is visible.
    // Switching off hides the quests, shows the hints, sets a tick and offers "Close Hints."
    for (const Ref<SceneObject>& page : DailyQuestGos)
        page->SetActive(on);
    for (const Ref<SceneObject>& page : ToolTipsHolderGos)
        page->SetActive(!on);
    // The mark shows what the toggle would do next, so it is the reverse of the page shown.
    ShowMark(ShowHintsToggle, !on);
    if (ShowHintsText)
        ShowHintsText->Text = on ? "Show Hints." : "Close Hints.";
}

void UIOptionsMenu_Game::OpenQualitySettings() {
    PlayButtonPush();
    if (!QualitySettingsTemplate || !QualitySettingsHolder)
        return;
    SceneObject& screen = AddWidgetChild(*QualitySettingsHolder, QualitySettingsTemplate->Self());
    // The options' backdrop stays, to keep the run shaded at sea.
    SceneObject* frame = WindowFrame();
    // The frame is handed over only if the new screen really carries the component, since that
    // component is what brings the frame back when it closes.
    if (auto* quality = screen.Get<UIQualitySettingsScreen>(); quality && frame)
        quality->StandOver(*frame);
}

void UIOptionsMenu_Game::QuitToMainMenu() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return;
    PlayButtonPush();
    // Leaving first lets go of everything that listens for the pause, so that the sea behind the options, its banner
    // among it, stays still through the fade instead of waking for a moment.
    game->QuitGame();
    GameManager::TogglePause(false);
}

} // namespace skerrow
