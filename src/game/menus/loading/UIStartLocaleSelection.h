#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/SpawnStartInfo.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class BrinkoWarpText;
class Button;
class Label;
class Screen_Loading;
class Sprite;

/// The button that confirms where the ship starts. It shows "Start Here" once the world is built and a place chosen.
class UIConfirmLocaleButton : public Component {
    REFLECTED(UIConfirmLocaleButton);

public:
    void UpdateLocale(E_WORLD_LOCALE locale);
    void UpdateLighthouse(std::string_view lighthouseName, std::string_view spriteName);
    void SetEnabled();
    void SetDisabled();
    void SetConfirmedLocale();

    Ref<Button> ConfirmLocaleButton;
    Ref<Label> ButtonText;
    Ref<Sprite> LocaleSprite, UnknownSprite;
    Ref<BrinkoWarpText> LocaleNameText;
    Ref<Screen_Loading> LoadingScreen;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    Screen_Loading* FindLoadingScreen();
};

/// One locale to start in.
class UISelectLocaleButton : public Component {
    REFLECTED(UISelectLocaleButton);

public:
    void SetActiveState(bool state) { Self().SetActive(state); }
    void SetGlowState(bool state);
    Ref<Button> ButtonComponent() const;
    /// The label under the picture, which names the locale as the confirm button will.
    Label* NameLabel() const;

    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::NONE;
    Ref<SceneObject> GlowGo;
};

/// One of the player's lighthouses to start at.
class UISelectLighthouseButton : public Component {
    REFLECTED(UISelectLighthouseButton);

public:
    void SetGlowState(bool state);
    void SetupLighthouseButton(E_LIGHTHOUSE_TYPE type);
    Ref<Button> ButtonComponent() const;
    /// The text of its first label.
    std::string Name() const;

    Ref<SceneObject> GlowGo;
    E_LIGHTHOUSE_TYPE LighthouseType = E_LIGHTHOUSE_TYPE::NONE;
    std::string SpriteName;
};

/// The choice of a start among the open locales and the finished lighthouses.
class UIStartLocaleSelection : public Component {
    REFLECTED(UIStartLocaleSelection);

public:
    void SetupLocaleButtons();
    void SetupLighthouseButtons();
    void SelectLocale(E_WORLD_LOCALE locale);
    void SelectLighthouse();

    Ref<Label> SelectionText;
    Ref<SceneObject> LighthouseButtonGrid;
    std::vector<Ref<UISelectLocaleButton>> LocaleButtons;
    std::vector<Ref<UISelectLighthouseButton>> LighthouseButtons;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void FocusLastStart();
};

} // namespace skerrow
