/*
 * Lets the player pick one of four quality levels and switch shadows, and sets the multisampling
 * from a drop-down list. On creation the quality screen fills its boxes silently and only then
 * attaches the handlers, so that opening it changes no setting. A picked level is applied by a
 * routine spread over several frames behind an overlay, while shadows take effect at once. The
 * screen can hide the window it opened over and shows it again when it is disabled.
 */
#include "game/menus/options/UIQualitySettingsScreen.h"

#include "engine/base/Text.h"
#include "engine/render/Quality.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/DropDown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/interaction/HitBox.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/managers/BrinkoLightManager.h"
#include "game/core/statics/Device.h"
#include "game/menus/options/UIOptionsMenu.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(UIQualitySettingsScreen, Component,
        FIELDS(QualityLowToggle, QualityMediumToggle, QualityHighToggle, QualityUltraToggle, QualityLowTextInfo,
               QualityMediumTextInfo, QualityHighTextInfo, QualityUltraTextInfo, ShadowsToggle, ShadowsText,
               ConfirmButton, OverlayGo),
        OPERATIONS(Confirm));
REFLECT(UISetAntiAliasing, Component, FIELDS(Popup), OPERATIONS(SetAntiAliasing));

// The order is the level number, 0 for low to 3 for ultra. The notes in OnCreate, the handlers in
// the header and the log names in OnLevelToggled use the same order, so all must change together.
std::array<Toggle*, 4> UIQualitySettingsScreen::LevelToggles() const {
    return {QualityLowToggle, QualityMediumToggle, QualityHighToggle, QualityUltraToggle};
}

void UIQualitySettingsScreen::OnCreate() {
    if (OverlayGo)
        OverlayGo->SetActive(false);
    const std::array<SceneObject*, 4> notes{QualityLowTextInfo, QualityMediumTextInfo, QualityHighTextInfo,
                                            QualityUltraTextInfo};
    for (SceneObject* note : notes)
        if (note)
            note->SetActive(false);
    ShadowsToggle->SetSilently(BrinkoPlayerPrefs::ShowShadows());
    ShowShadowsNote(BrinkoPlayerPrefs::ShowShadows());

    // Clamped because it indexes arrays of four: a result of 5 becomes 3, and -1 becomes 0.
    const int optimal = std::clamp(BrinkoStatics::GetOptimalQualitySetting(), 0, 3);
    // The level in force is the one chosen; the note marks the one this computer is best at.
    const int current = BrinkoPlayerPrefs::UserSetQualitySettings() ? Quality::Level() : optimal;
    LevelToggles()[current]->SetSilently(true);
    if (notes[optimal])
        notes[optimal]->SetActive(true);
    // On a computer rated lowest, the high, ultra and shadows boxes are switched off, greyed and
    // made deaf to clicks. The set is silent, so the stored shadows preference is not overwritten.
    if (optimal == 0)
        for (Toggle* toggle : {QualityHighToggle.Get(), QualityUltraToggle.Get(), ShadowsToggle.Get()}) {
            toggle->SetSilently(false);
            if (HitBox* box = toggle->Self().Get<HitBox>())
                box->SetEnabled(false);
            if (Widget* face = toggle->Self().Child(0).Get<Widget>())
                face->Shade = Color(0.5f, 0.5f, 0.5f, 1);
        }

    // Attached last, after all the boxes above have been given their starting state.
    QualityLowToggle->OnChange.Set(this, &UIQualitySettingsScreen::OnQualityLowToggled);
    QualityMediumToggle->OnChange.Set(this, &UIQualitySettingsScreen::OnQualityMediumToggled);
    QualityHighToggle->OnChange.Set(this, &UIQualitySettingsScreen::OnQualityHighToggled);
    QualityUltraToggle->OnChange.Set(this, &UIQualitySettingsScreen::OnQualityUltraToggled);
    ShadowsToggle->OnChange.Set(this, &UIQualitySettingsScreen::OnShadowsToggled);
    ConfirmButton->Clicked.Set(this, &UIQualitySettingsScreen::Confirm);
}

void UIQualitySettingsScreen::OnFirstFrame() {
    // After the boxes have shown their own state, which would hide a cross.
    UIOptionsMenu::ShowMark(ShadowsToggle, ShadowsToggle->IsOn());
}

void UIQualitySettingsScreen::OnLevelToggled(int level, bool on) {
    // A box going off chooses nothing; only the box going on names the new level. Picking the
    // level already in force just plays the click.
    if (!on)
        return;
    PlayButtonPush();
    if (Quality::Level() == level)
        return;
    StartRoutine(ChangeQualitySettings(level));
    static constexpr std::array<std::string_view, 4> Changes{".LowQuality", ".MediumQuality", ".HighQuality",
                                                             ".UltraQuality"};
    Log::Info("{}{}", ClassName(), Changes[static_cast<size_t>(level)]);
}

Routine UIQualitySettingsScreen::ChangeQualitySettings(int level) {
    // The overlay is given two frames to appear before the level changes, since the change may
    // hold up the frame it runs in. One more frame passes before the overlay goes.
    if (OverlayGo)
        OverlayGo->SetActive(true);
    co_await NextFrame();
    co_await NextFrame();
    Quality::SetLevel(level);
    co_await NextFrame();
    if (OverlayGo)
        OverlayGo->SetActive(false);
    BrinkoVsyncSettings::SetVsync(level);
    // From now on OnCreate takes the level in force as the chosen one, instead of the computer's
    // optimal level.
    BrinkoPlayerPrefs::SetUserSetQualitySettings(true);
}

void UIQualitySettingsScreen::OnShadowsToggled(bool on) {
    PlayButtonPush();
    Quality::SetShadows(on);
    // Kept, or the choice would be gone at the next start.
    BrinkoPlayerPrefs::SetShowShadows(on);
    UIOptionsMenu::ShowMark(ShadowsToggle, on);
    ShowShadowsNote(on);
    // Tells the lights to follow the new shadows setting, but only while this screen is showing.
    if (IsEnabled() && Self().IsActiveInScene())
        BrinkoLightManager::OnLightToggledEvent.Raise(E_LIGHT_TYPE::QUEST);
}

void UIQualitySettingsScreen::ShowShadowsNote(bool on) {
    if (ShadowsText)
        ShadowsText->Text =
            on ? "Turning Shadows off May Increase Performance." : "Turning Shadows on May Cause Performance Drop.";
}

void UIQualitySettingsScreen::Confirm() {
    PlayButtonPush();
    // Nothing is applied here, as each choice already took effect when made. Destroying the screen
    // also brings back the covered window through OnDisable.
    Destroy(Self());
}

void UIQualitySettingsScreen::StandOver(SceneObject& window) {
    // Holds one window only, so call it once per opening: a second window would replace the first,
    // which would then stay hidden.
    Covered = &window;
    window.SetActive(false);
}

void UIQualitySettingsScreen::OnDisable() {
    if (Covered)
        Covered->SetActive(true);
    // Forgotten after use, so that being disabled again does not show a window that others may
    // have hidden since.
    Covered = nullptr;
}

void UISetAntiAliasing::OnCreate() {
    Popup->OnChange.Set(this, [this](const std::string&) { SetAntiAliasing(); });
}

void UISetAntiAliasing::SetAntiAliasing() {
    const std::string value = ToLower(Popup->GetValue());
    // The value is lowered first, so "4X" and "4x" both give 4. "off" and anything unknown give 0.
    Quality::SetMultisampling(value == "2x" ? 2 : value == "4x" ? 4 : value == "8x" ? 8 : 0);
}

} // namespace skerrow
