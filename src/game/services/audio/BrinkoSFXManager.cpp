/*
 * Plays effects by four routes: a pool of sources for short sounds, one source for each dedicated
 * sound, one for bounty calls, and a throwaway object for each single clip. OnFirstFrame builds
 * the first three, and until it has run, requests by id answer 0. Loudness is set in two places,
 * on the source from the saved options level and on the mixer groups in decibels. PlayOnce is the
 * shared last step for all but the dedicated sounds, which keep their clip on the source.
 */
#include "game/services/audio/BrinkoSFXManager.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/VolumeFade.h"

namespace skerrow {
namespace {

constexpr int EffectPriority = 1;
constexpr float MutedDecibels = -60;
constexpr float QuietestEffectsDecibels = -30;

// Without a player nobody counts as dead, so sounds are not refused for that reason where no ship
// exists.
bool IsPlayerDead() {
    return GameManager::GetPlayer() && !GameManager::IsPlayerAlive();
}

// An unknown id gives an empty clip, which callers must test for before playing.
template <class Id>
AudioClip ClipOf(const std::map<Id, AudioClip>& clips, Id id) {
    const auto found = clips.find(id);
    return found == clips.end() ? AudioClip() : found->second;
}

// The saved effects level is read on every play, so that a change in the options is heard at once on every channel.
float PlayOnce(AudioSource& source, AudioClip clip, float volume, float pitch) {
    source.Volume = BrinkoPlayerPrefs::SFXVolume();
    source.Pitch = pitch;
    source.Priority = EffectPriority;
    source.PlayOnce(clip, volume);
    // This is the clip's own length, with no allowance for pitch.
    return clip.Length();
}

} // namespace

REFLECT_RECORD(AudioClipWithMixer, FIELDS(Clip, MixerGroup));
REFLECT(BrinkoSFXManager, Component,
        FIELDS(SFXMixer, BountyMixer, MasterGroup, BountyGroup, MissionProgressClip, CaptainsLogNotificationClip,
               Channels, Clips, DedClips, BountyClips));

void BrinkoSFXManager::OnFirstFrame() {
    for (int i = 0; i < Channels; ++i)
        SourceChannels.push_back(AddChannel(BrinkoPlayerPrefs::SFXVolume(), MasterGroup));
    for (const auto& [id, sound] : DedClips) {
        const SFXChannel channel =
            AddChannel(BrinkoPlayerPrefs::BGMVolume(), sound.MixerGroup ? sound.MixerGroup : MasterGroup);
        // The clip stays on its source for good, so PlayDedicatedSFX needs only the channel.
        channel.Source->Clip = sound.Clip;
        DedicatedSourceChannels[id] = channel;
    }
    BountyChannel = AddChannel(BrinkoPlayerPrefs::SFXVolume(), BountyGroup);
    // The mixers start at full level with every launch; the options' level holds from the first sound, as it did
    // before the restart.
    SetVolume(EffectsDecibels(BrinkoPlayerPrefs::SFXVolume()));
}

SFXChannel BrinkoSFXManager::AddChannel(float volume, MixerGroup* output) {
    auto& source = Self().Add<AudioSource>();
    source.Volume = volume;
    source.Output = output;
    return {source};
}

float BrinkoSFXManager::PlaySFX(E_GAME_SFX sfx, float volume, bool forcePlay, bool modulatePitch) {
    // An empty pool is ruled out here because ChooseChannel, when forced, draws at random from it.
    if (SourceChannels.empty() || sfx == E_GAME_SFX::NONE || (!forcePlay && IsPlayerDead()))
        return 0;
    // The channel is picked before the clip is looked up, so with every channel busy an unforced
    // request for a missing clip reports the channels.
    AudioSource* source = ChooseChannel(forcePlay);
    if (!source) {
        Log::Warning("SFX Manager: Ran out of channels!");
        return 0;
    }
    const AudioClip clip = ClipOf(Clips, sfx);
    if (!clip) {
        Log::Warning("SFX Manager: Failed to play SFX, clip not found!");
        return 0;
    }
    return PlayOnce(*source, clip, volume, modulatePitch ? Random.Float(LowPitch, HighPitch) : 1);
}

AudioSource* BrinkoSFXManager::ChooseChannel(bool forcePlay) const {
    for (const SFXChannel& channel : SourceChannels)
        if (channel.Source && !channel.IsPlaying())
            return channel.Source;
    // With no free channel a forced sound shares a random busy one, and PlayOnce then sets that
    // source's volume and pitch anew.
    return forcePlay ? GetRandom(SourceChannels).Source.Get() : nullptr;
}

float BrinkoSFXManager::PlayButtonPush(float volume, bool forcePlay, bool modulatePitch) {
    return PlaySFX(E_GAME_SFX::GENERIC_BUTTON_PUSH, volume, forcePlay, modulatePitch);
}

// There is no check for a dead player here, so these clips are heard after the ship is lost as
// well.
float BrinkoSFXManager::PlaySingleClip(AudioClip clip, float volume, bool modulatePitch, float modMin, float modMax) {
    if (!clip)
        return 0;
    auto& source = SceneObject::Create(fmt::format("Temp Source: {}", clip.Name())).Add<AudioSource>();
    source.Output = MasterGroup;
    // The object cleans itself up after twice the clip's length, 6 seconds for a 3 second clip,
    // which leaves room for a low pitch that stretches the sound.
    DestroyAfter(source.Self(), 2 * clip.Length());
    return PlayOnce(source, clip, volume, modulatePitch ? Random.Float(modMin, modMax) : 1);
}

float BrinkoSFXManager::PlaySingleClip(E_GAME_SFX sfx, float volume, bool modulatePitch, float modMin, float modMax) {
    // The pool is not used for playing, but while it is empty the request is still refused. An id
    // without a clip ends in the other overload's check and gives 0.
    return SourceChannels.empty() ? 0 : PlaySingleClip(ClipOf(Clips, sfx), volume, modulatePitch, modMin, modMax);
}

float BrinkoSFXManager::PlayMissionProgressClip() {
    return PlaySingleClip(MissionProgressClip, 1, false);
}

float BrinkoSFXManager::PlayCaptainsLogNotificationClip() {
    return PlaySingleClip(CaptainsLogNotificationClip, 1, false);
}

float BrinkoSFXManager::PlayDedicatedSFX(E_DEDICATED_GAME_SFX sfx, float volumeScale, bool loop, bool shouldFade,
                                         float delay, float fadeTime) {
    AudioSource* source = DedicatedSource(sfx);
    if (!source || IsPlayerDead())
        return 0;
    // Set before any fade begins, because FadeIn takes its target from here: a saved 0.8 with a
    // scale of 0.5 fades up to 0.4.
    source->Volume = BrinkoPlayerPrefs::SFXVolume() * volumeScale;
    source->Loop = loop;
    if (!source->IsPlaying()) {
        source->Play();
        // Only a sound started by this call fades in; one already playing jumps to the new volume.
        if (shouldFade)
            StartRoutine(FadeIn(source, delay, fadeTime));
    }
    return source->Clip.Length();
}

Routine BrinkoSFXManager::FadeIn(Ref<AudioSource> source, float delay, float fadeTime) {
    // Remembers the wanted volume and silences the source in one step. The clip is already
    // running, so the delay passes in silence and the fade begins that far into the sound.
    const float target = std::exchange(source->Volume, 0);
    co_await Seconds(delay);
    co_await FadeVolume({source}, 0, target, fadeTime);
}

// Answers the clip's length even if the sound was not playing, and 0 only when there is no source
// for it.
float BrinkoSFXManager::StopDedicatedSFX(E_DEDICATED_GAME_SFX sfx) {
    AudioSource* source = DedicatedSource(sfx);
    if (!source)
        return 0;
    source->Stop();
    return source->Clip.Length();
}

AudioSource* BrinkoSFXManager::DedicatedSource(E_DEDICATED_GAME_SFX sfx) const {
    const auto found = DedicatedSourceChannels.find(sfx);
    return found == DedicatedSourceChannels.end() ? nullptr : found->second.Source.Get();
}

// Nothing is stopped: a muted loop runs on in silence and comes back partway through.
void BrinkoSFXManager::ToggleAllDedicatedSFX(bool state) {
    for (const auto& [id, channel] : DedicatedSourceChannels)
        channel.Source->Volume = state ? BrinkoPlayerPrefs::SFXVolume() : 0;
}

// All calls share one channel, always at normal pitch, and are not refused when the player is
// dead.
float BrinkoSFXManager::PlayBountySFX(E_BOUNTY_SFX sfx, float volume) {
    if (sfx == E_BOUNTY_SFX::NONE || !BountyChannel.Source)
        return 0;
    if (const AudioClip clip = ClipOf(BountyClips, sfx))
        return PlayOnce(*BountyChannel.Source, clip, volume, 1);
    Log::Error("Couldn't player the bounty {}. Check to make sure the bounty clips list is populated!", sfx);
    return 0;
}

float BrinkoSFXManager::EffectsDecibels(float volume) {
    // A straight line from -30 dB to 0 dB: 0.5 gives 0.5 * 30 - 30 = -15. Anything above 1 counts
    // as 1, so the result never rises above 0 dB.
    return volume < 0 ? QuietestEffectsDecibels
                      : std::min(volume, 1.0f) * -QuietestEffectsDecibels + QuietestEffectsDecibels;
}

void BrinkoSFXManager::SetVolume(float newVolume) {
    SFXMixer->Decibels = newVolume;
    BountyMixer->Decibels = newVolume;
}

void BrinkoSFXManager::ToggleSFXVolume(bool state) {
    // Uses a wider range than EffectsDecibels: off gives -60 dB, and a saved volume of 0.5 gives
    // -30.
    SFXMixer->Decibels = Lerp(MutedDecibels, 0.f, state ? BrinkoPlayerPrefs::SFXVolume() : 0);
}

} // namespace skerrow
