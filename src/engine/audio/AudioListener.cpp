/*
 * Keeps the enabled listeners in the order of enabling, so that disabling the newest one hands the
 * hearing back to the one enabled before it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/base/Statics.h"
#include "engine/scene/Reflect.h"

namespace skerrow {
namespace {

std::vector<AudioListener*> Listening = Resettable(Listening);

} // namespace

REFLECT(AudioListener, Component);

float AudioListener::Volume = Resettable(Volume, 1);

AudioListener* AudioListener::Current() {
    return Listening.empty() ? nullptr : Listening.back();
}

void AudioListener::OnEnable() {
    Listening.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Listening, this);
}

} // namespace skerrow
