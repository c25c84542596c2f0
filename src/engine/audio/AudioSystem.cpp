/*
 * Advance moves the time of all tracked sources on, and FeedSpeakers then matches voices to their
 * sounds. Elapsed counts on with or without a voice, so a sound that was too quiet or found no
 * place comes back at the right moment. Sources leave the list once they have nothing to play.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/base/Statics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace skerrow {
namespace {

constexpr int MostSoundsAtOnce = 64;
constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 4;

/// The device runs a little behind the frame clock, so a voice is kept this long after its clip's time is up.
constexpr double RingOutSeconds = 0.25;

struct RingingOut {
    std::unique_ptr<Voice> Heard;
    double EndsAt;
};

std::vector<Ref<AudioSource>> Sources;
std::vector<RingingOut> Tails;

const ResetHook silence([] {
    Sources.clear();
    Tails.clear();
    Speakers::SetSuspended(false);
});

const FrameSystem advance("Sound clock", Phase::Input, AudioSystem::Advance, -100);
const FrameSystem feed("Sound", Phase::FrameEnd, AudioSystem::FeedSpeakers);

float SpeedOf(const AudioSource& source) {
    return Clamp(source.Pitch, LowestPitch, HighestPitch);
}

VoiceSettings SettingsOf(const AudioSource& source) {
    // A paused source gets gain 0, so Feed drops its voices; after Resume, new ones start at the
    // time reached.
    VoiceSettings settings{.Gain = source.IsPlaying() ? source.Volume * AudioListener::Volume : 0,
                           .Pitch = SpeedOf(source)};
    if (source.Output)
        settings.Gain *= source.Output->Gain();
    if (const AudioListener* listener = AudioListener::Current(); listener && source.Range > 0) {
        const Vec3 offset = source.Self().Position() - listener->Self().Position();
        const float distance = Length(offset);
        // With FullRange 10 and Range 30, a source 20 away is heard at half gain.
        settings.Gain *= distance < source.Range ? 1 - InverseLerp(source.FullRange, source.Range, distance) : 0;
        settings.Pan = Clamp(offset.x / source.Range, -1, 1);
    }
    return settings;
}

} // namespace

void AudioSystem::Track(AudioSource& source) {
    // The flag keeps a source from being listed twice, which would move its time on twice a frame.
    if (!std::exchange(source.Tracked, true))
        Sources.push_back(source);
}

void AudioSystem::Advance() {
    std::erase_if(Tails, [](const RingingOut& tail) { return Time::RealNow() > tail.EndsAt; });
    for (AudioSource* source : Sources) {
        if (!source)
            continue;
        const float seconds = source->Paused ? 0 : Time::RealDelta() * SpeedOf(*source);
        if (source->Main && AdvanceToEnd(*source->Main, seconds, source->Loop))
            source->Main.reset();
        std::erase_if(source->OneShots, [&](auto& shot) { return AdvanceToEnd(shot, seconds, false); });
        // Cleared along with the removal below, so that a later Track lists the source again.
        source->Tracked = source->HasSounds();
    }
    std::erase_if(Sources, [](const AudioSource* source) { return !source || !source->Tracked; });
}

bool AudioSystem::AdvanceToEnd(AudioSource::Playback& playback, float seconds, bool loop) {
    playback.Elapsed += seconds;
    if (playback.Elapsed < playback.Clip.Length())
        return false;
    // A loop of 2 seconds that reaches 2.1 goes on from 0.1 with the same voice. Otherwise the
    // voice must move to Tails, since the caller destroys the playback next.
    if (loop)
        playback.Elapsed = Wrap(playback.Elapsed, playback.Clip.Length());
    else if (playback.Heard)
        Tails.push_back({std::move(playback.Heard), Time::RealNow() + RingOutSeconds});
    return !loop;
}

void AudioSystem::FeedSpeakers() {
    // Asking also takes over a device opened in the background and frees voices that have rung
    // out.
    if (!Speakers::IsOpen())
        return;
    // These must go first, as the sort reads Priority through each pointer. Being stable, it keeps
    // equal sources from trading places between frames.
    std::erase_if(Sources, [](const AudioSource* source) { return !source; });
    std::ranges::stable_sort(Sources, {}, [](const AudioSource* source) { return source->Priority; });

    int voicesLeft = MostSoundsAtOnce;
    for (AudioSource* source : Sources) {
        VoiceSettings settings = SettingsOf(*source);
        for (AudioSource::Playback& shot : source->OneShots)
            Feed(shot, settings, voicesLeft);
        // Set after the one-shots are fed, so that it reaches Main alone.
        settings.Loop = source->Loop;
        if (source->Main)
            Feed(*source->Main, settings, voicesLeft);
    }
}

void AudioSystem::Feed(AudioSource::Playback& playback, VoiceSettings settings, int& voicesLeft) {
    settings.Gain *= playback.Volume;
    // Silent sounds use up no place, because the count goes down only when the gain is above 0.
    const bool audible = settings.Gain > 0 && voicesLeft-- > 0;
    if (!audible)
        playback.Heard.reset();
    else if (playback.Heard)
        playback.Heard->Update(settings);
    else
        playback.Heard = Speakers::Start(playback.Clip.File(), playback.Elapsed, settings);
}

} // namespace skerrow
