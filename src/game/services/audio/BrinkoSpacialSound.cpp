/*
 * Wraps one audio source for a sound in the world and mutes it through its volume during a pause,
 * so the clip runs on unheard.
 */
#include "game/services/audio/BrinkoSpacialSound.h"

#include "engine/scene/Reflect.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {

REFLECT(BrinkoSpacialSound, Component, FIELDS(AudioSourceComponent), OPERATIONS(Play, Stop, SetLooping));

void BrinkoSpacialSound::OnCreate() {
    GameManager::OnPauseToggled.Add(this, [this](bool isPaused, int) {
        // Reads the saved level again on resuming, so a change made during the pause takes effect.
        AudioSourceComponent->Volume = isPaused ? 0 : BrinkoPlayerPrefs::SFXVolume();
    });
}

void BrinkoSpacialSound::Play() {
    Self().SetActive(true);
    SetEnabled(true);
    if (!AudioSourceComponent->IsPlaying())
        AudioSourceComponent->Play();
}

void BrinkoSpacialSound::Stop() {
    AudioSourceComponent->Stop();
}

void BrinkoSpacialSound::SetLooping(bool loop) {
    AudioSourceComponent->Loop = loop;
}

} // namespace skerrow
