/*
 * Plays the main menu's sounds, music and bomb effects on request and holds back interface input
 * while animations run. UiInput::IgnoreAll is the switch both controllers share: enabling the
 * menu's controller sets it until AllowInput, and PlaySpin sets it until FinishedSpin, which then
 * launches the game through MainMenuController.
 */
#include "game/menus/mainmenu/MainMenuButtons.h"

#include "engine/animation/ClipMachine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/interaction/UiInput.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/menus/mainmenu/MainMenuController.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(MainMenuButtonController, Component, FIELDS(BombSparksParticle, BombGlowParticle, WaveSource, ReloadSource),
        OPERATIONS(PlayWave, PlayReload, EnableBombVFX, PlayMusic, AllowInput));
REFLECT(MainMenuButton, Component);
REFLECT(PlayButtonAnimController, Component, FIELDS(Clip, AnimatorComponent), OPERATIONS(PlaySpin, FinishedSpin));

void MainMenuButtonController::OnCreate() {
    // Keeps the sources silent when their objects are enabled, so they sound only when a method
    // here plays them.
    if (WaveSource)
        WaveSource->PlayOnEnable = false;
    if (ReloadSource)
        ReloadSource->PlayOnEnable = false;
    OnWaveSoundToggle.Add(this, &MainMenuButtonController::ToggleWave);
}

void MainMenuButtonController::OnEnable() {
    UiInput::IgnoreAll = true;
    for (const Ref<SceneObject>& particle : {BombSparksParticle, BombGlowParticle})
        if (particle)
            particle->SetActive(false);
}

void MainMenuButtonController::OnDisable() {
    // If the menu goes away before its AllowInput call, input would otherwise stay ignored
    // everywhere.
    AllowInput();
}

void MainMenuButtonController::ToggleWave(bool on) {
    if (!WaveSource)
        return;
    const Ref<SceneObject> menu = MainMenuController::Instance ? MainMenuController::Instance->CurrentMenu() : nullptr;
    // The match is case-sensitive. On another menu, or with no controller or current menu, even a
    // request to turn the waves on stops them.
    if (on && menu && menu->Name.find("Main") != std::string::npos)
        WaveSource->Play();
    else
        WaveSource->Stop();
}

void MainMenuButtonController::PlayWave() {
    if (!WaveSource)
        return;
    // Read at each play, so a changed setting counts from the next one.
    WaveSource->Volume = BrinkoPlayerPrefs::SFXVolume();
    WaveSource->Play();
}

void MainMenuButtonController::PlayReload() {
    if (!ReloadSource)
        return;
    ReloadSource->Volume = BrinkoPlayerPrefs::SFXVolume();
    ReloadSource->Play();
}

void MainMenuButtonController::EnableBombVFX() {
    for (const Ref<SceneObject>& particle : {BombSparksParticle, BombGlowParticle})
        if (particle)
            particle->SetActive(true);
}

void MainMenuButtonController::PlayMusic() {
    PlayMusicTrack(E_GAME_MUSIC::THEME, 0.25f);
}

void MainMenuButtonController::AllowInput() {
    UiInput::IgnoreAll = false;
}

// The Play button.

void PlayButtonAnimController::OnCreate() {
    if (!AnimatorComponent)
        AnimatorComponent = Self().Get<ClipMachine>();
}

void PlayButtonAnimController::PlaySpin() {
    UiInput::IgnoreAll = true;
    if (BrinkoAudioManager::SFXManager && Clip)
        BrinkoAudioManager::SFXManager->PlaySingleClip(Clip, 1, false);
    AnimatorComponent->SetTrigger("Spin");
}

void PlayButtonAnimController::FinishedSpin() {
    // Released before the launch because LaunchGame takes input again itself, and gives it back
    // only if loading fails.
    UiInput::IgnoreAll = false;
    if (MainMenuController::Instance)
        MainMenuController::Instance->LaunchGame();
}

} // namespace skerrow
