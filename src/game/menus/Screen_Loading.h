#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/core/BrinkoLevelLoadManager.h"
#include "game/core/SpawnStartInfo.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class AudioSource;
class BrinkoWarpText;
class Button;
class Label;
class ProgressBar;
class ScaleTween;
class AlphaTween;
class Sprite;
class UIConfirmLocaleButton;
class Widget;

/// Covers the screen while a scene loads. On the way to sea it stays while the world is built, runs its fuse down as
/// the islands are placed, and asks where to start when more than one locale is open.
class Screen_Loading : public Component {
    REFLECTED(Screen_Loading);

public:
    static constexpr std::string_view BUTTON_SPRITE_NAME_NATIVE = "Locale_Native";
    static constexpr std::string_view BUTTON_SPRITE_NAME_HUMAN = "Locale_Human";
    static constexpr float FadeSeconds = 0.5f;

    /// Applied to the template before a copy is made.
    void SetupScreen(E_LOADING_TYPE loadingType);
    void FadeIn();
    void FadeOut();
    Routine LoadProgressTick(std::shared_ptr<SceneLoad> load);
    void ToggleLoadingProgressBar(bool state);
    void ToggleFuseBurnSound(bool shouldPlay);
    /// In seconds.
    float PlayExplosionParticle();
    void UpdateConfirmButton(E_WORLD_LOCALE locale);
    void UpdateConfirmButton(std::string_view lighthouseName, std::string_view spriteName);
    void SetSpawnSelectionConfirmed();

    Ref<Widget> PanelComponent;
    Ref<SceneObject> Cam2D, Cam3D;
    Ref<Sprite> BgTexture;
    std::string BgTextureNatives, BgTextureHumans;
    Ref<UIConfirmLocaleButton> ConfirmLocaleButton;
    Ref<Button> HumanButton;
    Ref<ProgressBar> LoadingProgressValue;
    Ref<SceneObject> ChooseLocationPrompt;
    Ref<SceneObject> ExplosionTransform;
    Ref<SceneObject> ExplosionParticleTemplate;
    Ref<AudioSource> FuseBurnSourceComp;

    /// The bar's value, which it shows from the next frame on.
    float ProgressValue = 0;
    bool IsWaitingForSelection = false;
    bool SpawnSelectionMade = false;
    bool SpawnLocaleConfirmed = false;
    /// Carries true after a fade-in and false after a fade-out.
    using LoadingScreenDelegate = Event<bool>;
    LoadingScreenDelegate OnFadeComplete;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Fade(float to, bool fadingIn);
};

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
};

/// The banner that grows in as the warm-up begins and shrinks away as it ends.
class Screen_Warmup : public Component {
    REFLECTED(Screen_Warmup);

public:
    static constexpr float GrownScale = 1.6f;

    void OnWarmupBegin();
    void OnWarmupEnd();
    void OnWarmupScreenEnter();
    void OnWarmupScreenExit();

    Ref<ScaleTween> UI_ScaleTween;
    Ref<AlphaTween> UI_TapAlphaTween;

protected:
    void OnCreate() override;
    /// A screen that pauses the game covers the banner, so the banner steps aside until it closes.
    void OnUpdate() override;
};

} // namespace skerrow
