/*
 * Covers a scene change with a fading panel, a bar that burns down and, where there is a choice, a
 * request for the starting locale. SetupScreen picks the look, OnEnable resets the choice each
 * time the screen is shown, and OnUpdate carries ProgressValue to the bar, so code that drives the
 * loading only has to write that field. The choice is passed on through public flags, the end of a
 * fade through OnFadeComplete.
 */
#include "game/menus/loading/Screen_Loading.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Quality.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Bars.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/statics/Device.h"
#include "game/menus/loading/UIStartLocaleSelection.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/BrinkoAnalyticsManager.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
namespace {

constexpr int NativeLevelBelow = 10;

} // namespace

REFLECT(Screen_Loading, Component,
        FIELDS(PanelComponent, Cam2D, Cam3D, BgTexture, BgTextureNatives, BgTextureHumans, ConfirmLocaleButton,
               HumanButton, LoadingProgressValue, ChooseLocationPrompt, ExplosionTransform, ExplosionParticleTemplate,
               FuseBurnSourceComp, ProgressValue),
        OPERATIONS(SetSpawnSelectionConfirmed, FadeIn, FadeOut));

// The screen.

void Screen_Loading::SetupScreen(E_LOADING_TYPE loadingType) {
    if (loadingType == E_LOADING_TYPE::PROGRESS) {
        Cam2D->SetActive(true);
        Cam3D->SetActive(false);
        ToggleLoadingProgressBar(true);
        BrinkoAnalyticsManager::ScreenVisit("WorldLoadingScreen");
    } else if (loadingType == E_LOADING_TYPE::FLAG) {
        Cam2D->SetActive(false);
        Cam3D->SetActive(true);
        BrinkoAnalyticsManager::ScreenVisit("FlagLoadingScreen");
    }
}

void Screen_Loading::OnEnable() {
    UiInput::IgnoreAll = false;
    IsWaitingForSelection = false;
    SpawnSelectionMade = false;
    // With fewer than two locales open there is nothing to choose, so the choice counts as
    // confirmed from the start.
    if (PlayerProfile::LoadedLocalesUnlocked() < 2) {
        SpawnLocaleConfirmed = true;
    } else {
        if (ConfirmLocaleButton)
            ConfirmLocaleButton->Self().SetActive(true);
        SpawnLocaleConfirmed = false;
    }
    // Level 9 still gets the native look, level 10 the human one.
    const bool natives = PlayerProfile::LoadedLevel() < NativeLevelBelow;
    if (BgTexture)
        BgTexture->Image = natives ? BgTextureNatives : BgTextureHumans;
    if (HumanButton)
        HumanButton->SetSpriteOfEveryState(std::string(natives ? BUTTON_SPRITE_NAME_NATIVE : BUTTON_SPRITE_NAME_HUMAN));
    if (BrinkoStatics::GetOptimalQualitySetting() <= 1) {
        BrinkoStatics::CachedQualityLevel = Quality::ChosenLevel();
        Quality::LendLevel(BrinkoStatics::GetOptimalQualitySetting());
    }
    if (LoadingProgressValue)
        LoadingProgressValue->SetValue(ProgressValue);
}

void Screen_Loading::OnUpdate() {
    // The sea's screens are made while this one covers them; it stays on top by being the newest root.
    if (WidgetRoot* root = Self().Get<WidgetRoot>(); root && WidgetRoot::Top() != root) {
        // Switching the root off and on makes it the newest again. The test above keeps this from
        // happening on frames when it is already on top.
        root->SetEnabled(false);
        root->SetEnabled(true);
    }
    if (LoadingProgressValue && LoadingProgressValue->GetValue() != ProgressValue)
        LoadingProgressValue->SetValue(ProgressValue);
    if (Cam2D && Cam2D->IsActive() && SpawnSelectionMade && ChooseLocationPrompt)
        ChooseLocationPrompt->SetActive(false);
}

void Screen_Loading::Fade(float to, bool fadingIn) {
    // Without a panel no tween starts and OnFadeComplete is not raised.
    if (!PanelComponent)
        return;
    AlphaTween::Start(PanelComponent->Self(), FadeSeconds, to).Then({this, [this, fadingIn] {
                                                                         OnFadeComplete.Raise(fadingIn);
                                                                     }});
}

void Screen_Loading::FadeIn() {
    // Activating the object runs OnEnable, which clears an earlier choice, before the fade begins.
    // FadeOut has no counterpart to this and leaves the object active.
    if (!Self().IsActive())
        Self().SetActive(true);
    Fade(1, true);
}

void Screen_Loading::FadeOut() {
    Fade(0, false);
}

Routine Screen_Loading::LoadProgressTick(std::shared_ptr<SceneLoad> load) {
    if (!load) {
        Log::Error("loading operation NULL!");
        co_return;
    }
    while (!load->IsDone) {
        // The bar runs down from 1, and the scene load takes its first quarter; a progress of 0.9
        // or more counts as complete. At 0.45 the bar stands at 0.875, at 0.9 it stands at 0.75.
        ProgressValue = 1 - 0.25f * std::clamp(load->Progress / 0.9f, 0.0f, 1.0f);
        co_await NextFrame();
    }
    // Sets the end value outright, since the load can finish before a tick has seen its full
    // progress.
    ProgressValue = 0.75f;
}

void Screen_Loading::ToggleLoadingProgressBar(bool state) {
    if (!LoadingProgressValue)
        return;
    // Only the children are switched, so the bar's own object stays as it is and can still take
    // values.
    for (SceneObject* child : LoadingProgressValue->Self().Children())
        child->SetActive(state);
}

void Screen_Loading::ToggleFuseBurnSound(bool shouldPlay) {
    if (!FuseBurnSourceComp)
        return;
    if (shouldPlay)
        FuseBurnSourceComp->Play();
    else
        FuseBurnSourceComp->Stop();
}

float Screen_Loading::PlayExplosionParticle() {
    // The caller gets a length to wait for in every case: 1 second when the template, the place or
    // the emitter is absent.
    if (!ExplosionParticleTemplate || !ExplosionTransform)
        return 1;
    SceneObject& flash = SpawnCopy(*ExplosionParticleTemplate, ExplosionTransform.Get());
    flash.SetLocalPosition(Vec3(0));
    flash.SetLocalRotation(Quat());
    flash.SetLocalScale(Vec3(1));
    flash.SetActive(true);
    ParticleEmitter* emitter = flash.GetInChildren<ParticleEmitter>();
    if (!emitter)
        return 1;
    emitter->Play();
    return emitter->Duration;
}

void Screen_Loading::UpdateConfirmButton(E_WORLD_LOCALE locale) {
    if (ConfirmLocaleButton)
        ConfirmLocaleButton->UpdateLocale(locale);
}

void Screen_Loading::UpdateConfirmButton(std::string_view lighthouseName, std::string_view spriteName) {
    if (ConfirmLocaleButton)
        ConfirmLocaleButton->UpdateLighthouse(lighthouseName, spriteName);
}

void Screen_Loading::SetSpawnSelectionConfirmed() {
    PlayButtonPush();
    SpawnLocaleConfirmed = true;
}

} // namespace skerrow
