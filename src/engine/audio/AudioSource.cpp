/*
 * Starts and stops sounds by changing state alone. A new sound goes into Main or OneShots without
 * a voice; Begin has the source tracked, and AudioSystem then moves its time on and gives it a
 * voice.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/ContentCheck.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(AudioSource, Component, FIELDS(Clip, Volume, Pitch, Loop, PlayOnEnable, Priority, Output, Range, FullRange),
        OPERATIONS(Play, Pause, Resume, Stop));

namespace {

const ContentRule sourcesHaveOutputs("Audio sources", [](ContentCheck& check) {
    for (const Ref<AudioSource>& source : check.All<AudioSource>())
        check.Expect(source->Output != nullptr, *source, "it has no Output, so the volume options cannot reach it");
});

} // namespace

void AudioSource::Play() {
    if (Paused && Main && Main->Clip == Clip)
        Resume();
    else
        PlayFrom(0);
}

void AudioSource::PlayFrom(float seconds) {
    if (Begin(Clip))
        Main = Playback{Clip, 1, seconds > 0 && seconds < Clip.Length() ? seconds : 0, nullptr};
}

void AudioSource::PlayOnce(AudioClip clip, float volume) {
    if (Begin(clip))
        OneShots.push_back({clip, volume, 0, nullptr});
}

void AudioSource::Stop() {
    Main.reset();
    OneShots.clear();
}

void AudioSource::OnEnable() {
    if (PlayOnEnable)
        Play();
}

void AudioSource::OnFocus(bool focused) {
    Speakers::SetSuspended(!focused);
}

bool AudioSource::Begin(AudioClip clip) {
    // No clip has length 0, so it is refused here too, and what was playing goes on.
    if (clip.Length() == 0 || !IsEnabled() || !Self().IsActiveInScene() || IsDestroyed())
        return false;
    // The pause is the whole source's, so a one-shot also sets a paused Main going again.
    Resume();
    AudioSystem::Track(*this);
    return true;
}

} // namespace skerrow
