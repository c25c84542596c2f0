#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerGroup.h"
#include "engine/audio/Speakers.h"
#include "engine/scene/Component.h"

namespace skerrow {

/// Plays one clip of its own, and any number of one-shots over it. It keeps time by the unscaled frame clock, so it
/// behaves the same with or without a sound device. It plays only while enabled on an active object.
class AudioSource : public Component {
    REFLECTED(AudioSource);

public:
    /// What the next Play plays. The other fields may be written at any time and act at once.
    AudioClip Clip;
    /// May be above 1; the mix does not clip.
    float Volume = 1;
    /// Also the speed.
    float Pitch = 1;
    bool Loop = false;
    bool PlayOnEnable = false;
    /// When too much sounds at once, the lowest numbers are heard.
    int Priority = 128;
    Ref<MixerGroup> Output;
    /// Above 0 the source has a place: it is heard in full up to FullRange from the listener, and not at all from here.
    float Range = 0;
    float FullRange = 0;

    /// Plays Clip from its start, or goes on with it if it was paused.
    void Play();
    /// A time that is not inside Clip means its start.
    void PlayFrom(float seconds);
    /// Plays a clip once, over whatever else is playing, at this volume times the source's.
    void PlayOnce(AudioClip clip, float volume = 1);
    void Pause() { Paused = true; }
    void Resume() { Paused = false; }
    /// Ends the one-shots too.
    void Stop();

    /// Its clip or a one-shot is under way, and not paused.
    bool IsPlaying() const { return !Paused && HasSounds(); }
    /// Seconds into its clip; 0 once that has ended or been stopped.
    float Elapsed() const { return Main ? Main->Elapsed : 0; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }
    void OnFocus(bool focused) override;

private:
    friend class AudioSystem;

    struct Playback {
        AudioClip Clip;
        float Volume = 1;
        float Elapsed = 0;
        /// Null while nobody could hear it.
        std::unique_ptr<Voice> Heard;
    };

    bool HasSounds() const { return Main || !OneShots.empty(); }
    bool Begin(AudioClip clip);

    std::optional<Playback> Main;
    std::vector<Playback> OneShots;
    bool Paused = false;
    bool Tracked = false;
};

} // namespace skerrow
