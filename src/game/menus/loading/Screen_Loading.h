#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "game/core/managers/BrinkoLevelLoadManager.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class AudioSource;
class Button;
class ProgressBar;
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

} // namespace skerrow
