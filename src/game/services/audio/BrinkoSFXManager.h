#pragma once

#include "engine/audio/AudioSource.h"
#include "game/services/audio/SoundIds.h"

#include <map>

namespace skerrow {

/// One of the effect manager's outputs.
struct SFXChannel {
    Ref<AudioSource> Source;

    bool IsPlaying() const { return Source && Source->IsPlaying(); }
};

/// A dedicated sound, and its own group if it has one.
struct AudioClipWithMixer {
    RECORD(AudioClipWithMixer);

    AudioClip Clip;
    Ref<skerrow::MixerGroup> MixerGroup;
};

/// Plays every sound effect. Each play answers the clip's length in seconds, or 0 when nothing was played.
class BrinkoSFXManager : public Component {
    REFLECTED(BrinkoSFXManager);

public:
    /// How far a repeated sound's pitch strays, so that it does not sound the same twice.
    static constexpr float LowPitch = 0.75f;
    static constexpr float HighPitch = 1.25f;

    /// The faders that the options move.
    Ref<MixerGroup> SFXMixer;
    Ref<MixerGroup> BountyMixer;
    /// Where effects and bounty calls go.
    Ref<MixerGroup> MasterGroup;
    Ref<MixerGroup> BountyGroup;
    AudioClip MissionProgressClip;
    AudioClip CaptainsLogNotificationClip;
    int Channels = 3;
    std::map<E_GAME_SFX, AudioClip> Clips;
    std::map<E_DEDICATED_GAME_SFX, AudioClipWithMixer> DedClips;
    std::map<E_BOUNTY_SFX, AudioClip> BountyClips;

    /// On a pooled channel. Unless forced, it is dropped when all are busy or the player's ship is dead.
    float PlaySFX(E_GAME_SFX sfx, float volume = 1, bool forcePlay = false, bool modulatePitch = true);
    float PlayButtonPush(float volume = 1, bool forcePlay = false, bool modulatePitch = true);

    /// On a source of its own, so it is never dropped.
    float PlaySingleClip(AudioClip clip, float volume = 1, bool modulatePitch = true, float modMin = LowPitch,
                         float modMax = HighPitch);
    float PlaySingleClip(E_GAME_SFX sfx, float volume = 1, bool modulatePitch = true, float modMin = LowPitch,
                         float modMax = HighPitch);
    float PlayMissionProgressClip();
    float PlayCaptainsLogNotificationClip();

    /// One that is playing already only takes the new volume and loop flag. Refused while the player's ship is dead.
    float PlayDedicatedSFX(E_DEDICATED_GAME_SFX sfx, float volumeScale = 1, bool loop = false, bool shouldFade = false,
                           float delay = 0.25f, float fadeTime = 1);
    float StopDedicatedSFX(E_DEDICATED_GAME_SFX sfx);
    /// Mutes the dedicated channels, or gives them the saved volume.
    void ToggleAllDedicatedSFX(bool state);

    float PlayBountySFX(E_BOUNTY_SFX sfx, float volume = 1);

    /// In decibels, for effects and bounty calls alike.
    void SetVolume(float newVolume);
    /// The level SetVolume takes for the options' sound volume from 0 to 1: -30 dB at 0 or below, 0 dB at 1.
    static float EffectsDecibels(float volume);
    /// Turns the effects' fader right down, or to the saved volume.
    void ToggleSFXVolume(bool state);

protected:
    void OnFirstFrame() override;

private:
    SFXChannel AddChannel(float volume, MixerGroup* output);
    AudioSource* ChooseChannel(bool forcePlay) const;
    AudioSource* DedicatedSource(E_DEDICATED_GAME_SFX sfx) const;
    Routine FadeIn(Ref<AudioSource> source, float delay, float fadeTime);

    std::vector<SFXChannel> SourceChannels;
    std::map<E_DEDICATED_GAME_SFX, SFXChannel> DedicatedSourceChannels;
    SFXChannel BountyChannel;
};

} // namespace skerrow
