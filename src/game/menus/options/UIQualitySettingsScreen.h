#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace skerrow {

class Button;
class DropDown;
class Label;
class Toggle;

/// Chooses one of the four quality levels, and shadows.
class UIQualitySettingsScreen : public Component {
    REFLECTED(UIQualitySettingsScreen);

public:
    void OnQualityLowToggled(bool on) { OnLevelToggled(0, on); }
    void OnQualityMediumToggled(bool on) { OnLevelToggled(1, on); }
    void OnQualityHighToggled(bool on) { OnLevelToggled(2, on); }
    void OnQualityUltraToggled(bool on) { OnLevelToggled(3, on); }
    void OnShadowsToggled(bool on);
    void Confirm();
    /// Hides the window that this screen opens over until it closes, so that none of that window's controls show
    /// round its edges: the options are shorter without a captain.
    void StandOver(SceneObject& window);

    Ref<Toggle> QualityLowToggle, QualityMediumToggle, QualityHighToggle, QualityUltraToggle;
    Ref<SceneObject> QualityLowTextInfo, QualityMediumTextInfo, QualityHighTextInfo, QualityUltraTextInfo;
    Ref<Toggle> ShadowsToggle;
    Ref<Label> ShadowsText;
    Ref<Button> ConfirmButton;
    Ref<SceneObject> OverlayGo;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void OnLevelToggled(int level, bool on);
    void ShowShadowsNote(bool on);
    Routine ChangeQualitySettings(int level);
    std::array<Toggle*, 4> LevelToggles() const;

    Ref<SceneObject> Covered;
};

/// Sets the multisampling from a list of "off", "2x", "4x" and "8x".
class UISetAntiAliasing : public Component {
    REFLECTED(UISetAntiAliasing);

public:
    void SetAntiAliasing();

    Ref<DropDown> Popup;

protected:
    void OnCreate() override;
};

} // namespace skerrow
