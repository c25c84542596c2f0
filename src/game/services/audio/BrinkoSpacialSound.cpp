#include "game/services/audio/BrinkoSpacialSound.h"

#include "engine/scene/Reflect.h"
#include "game/core/BrinkoPlayerPrefs.h"

namespace skerrow {

REFLECT(BrinkoSpacialSound, Component, FIELDS(AudioSourceComponent), OPERATIONS(Play, Stop, SetLooping));

void BrinkoSpacialSound::OnCreate() {
    // PENDING: follow the game manager's pause.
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
