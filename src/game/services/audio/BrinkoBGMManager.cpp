/*
 * Plays the music on one audio source per music type and moves between tracks with fades.
 * CurrentSource names the current track, and its type selects the source that MAIN_SOURCE returns.
 * Changes with a fade go through BeginChange, which stops every running routine first, so that two
 * fades do not work against each other. A change fades all sources out, pauses them, switches
 * CurrentSource and fades the new source in. Pausing can also save the track and its position,
 * which UnPauseBGM then prefers to the locale's own music.
 */
#include "game/services/audio/BrinkoBGMManager.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/VolumeFade.h"

namespace skerrow {
namespace {

constexpr int MusicPriority = 0;

constexpr float PauseFadeSeconds = 0.5f;
constexpr float ReturnTransitionSeconds = 1;
/// Before a bounty call or the death sound.
constexpr float HushSeconds = 1;
constexpr float BountyTransitionSeconds = 0.25f;

float VolumeOfCall(E_BOUNTY_SFX call) {
    // Relies on the order of the enumerators: both ends and everything declared between them play
    // at double volume, so a call inserted there does too.
    return call >= E_BOUNTY_SFX::PIRATES_BOOTY && call <= E_BOUNTY_SFX::PIRATES_PLUNDERING ? 2 : 1;
}

} // namespace

REFLECT_RECORD(GameClipData, FIELDS(MusicType, Clip));
REFLECT_RECORD(MusicMixer, FIELDS(MixerType, MixerGroup));
REFLECT_RECORD(LocaleBGMProperty, FIELDS(Locale, BGMClip));
REFLECT(BrinkoBGMManager, Component, FIELDS(Mixers, GameClips, LocaleBGMProperties, BossMusic));

E_GAME_MUSIC LocaleBGMProperty::GetNext() {
    // An empty list fails this test for every index, which also keeps the remainder below from
    // dividing by zero.
    if (Current < 0 || Current >= CountOf(BGMClip)) {
        Log::Error("{0}.{1}.{2}: Music for Locale {3} is empty or null current index is {4}.", "BrinkoBGMManager",
                   "LocaleBGMProperty", "GetNext", Locale, Current);
        return E_GAME_MUSIC::NONE;
    }
    // Returns the present tune and then steps on, wrapping at the end: three tunes give the
    // indices 0, 1, 2, 0.
    return BGMClip[std::exchange(Current, (Current + 1) % CountOf(BGMClip))];
}

void MusicSourceData::Initialize(SceneObject& owner, E_MUSIC_TYPE musicType) {
    Source = owner.Add<AudioSource>();
    Source->Volume = BrinkoPlayerPrefs::BGMVolume();
    Source->Priority = MusicPriority;
    MusicType = musicType;
}

void BrinkoBGMManager::OnFirstFrame() {
    SceneObject& music = SceneObject::Create("Music", &Self());
    ResetTransform(music, /*isLocal=*/false);
    // One source for each type, so that a type keeps its own clip and position while another
    // plays.
    for (const E_MUSIC_TYPE type : EnumValues<E_MUSIC_TYPE>()) {
        MusicSourceData& data = SourceData.emplace_back();
        data.Initialize(music, type);
        // The first mixer is the starting output for every source; SetAudioMixerGroup later
        // changes only the current one.
        if (!Mixers.empty())
            data.Source->Output = Mixers.front().MixerGroup;
    }
    CurrentSource = {};
    // Has to follow the loop, since MAIN_SOURCE finds nothing until the sources exist.
    SetAudioMixerGroup(E_MIXER_TYPE::DEFAULT);
}

// Gives null before the first frame, when there are no sources yet, so callers have to test the
// result.
Ref<AudioSource> BrinkoBGMManager::MAIN_SOURCE() const {
    for (const MusicSourceData& data : SourceData)
        if (data.MusicType == CurrentSource.MusicType)
            return data.Source;
    Log::Error("There's no audio source for MAIN_SOURCE.");
    return nullptr;
}

std::vector<Ref<AudioSource>> BrinkoBGMManager::AllSources() const {
    std::vector<Ref<AudioSource>> sources;
    for (const MusicSourceData& data : SourceData)
        sources.push_back(data.Source);
    return sources;
}

bool BrinkoBGMManager::IsPlaying() const {
    return std::ranges::any_of(SourceData, [](const MusicSourceData& data) { return data.Source->IsPlaying(); });
}

GameClipData BrinkoBGMManager::GetClip(E_GAME_MUSIC music) const {
    const auto found = GameClips.find(music);
    // The id is filled in from the key. An unknown id gives an empty record, which callers
    // recognise by its missing clip.
    return found == GameClips.end() ? GameClipData() : GameClipData{found->second.MusicType, music, found->second.Clip};
}

void BrinkoBGMManager::PlayBGM(E_GAME_MUSIC music, float transitionTime, bool saveCurrentMusic, bool islooping) {
    const GameClipData track = GetClip(music);
    const AudioSource* source = track.Clip ? MAIN_SOURCE() : nullptr;
    // A track that is already heard is left alone. One that is paused or faded to zero is not, and
    // is started again.
    if (!source || (CurrentSource.Music == music && source->IsPlaying() && source->Volume > 0))
        return;
    Log::Info("Play {0} at index {1}", music, ToInt(music));
    // Saved before the change begins, while CurrentSource still names the old track. It is saved
    // even if the change is then refused.
    if (saveCurrentMusic)
        SaveCurrentMusic();
    if (track.MusicType != E_MUSIC_TYPE::GAME || CanChangeBGM())
        BeginChange(PlayBGMCallback(music, transitionTime, std::nullopt, islooping));
}

void BrinkoBGMManager::PlayBGM_Instant(E_GAME_MUSIC music) {
    const GameClipData track = GetClip(music);
    if (!track.Clip) {
        Log::Error("Cannot play {0} music! It's not in the Clips array!", FirstLetterUppercase(music));
        return;
    }
    // Set before MAIN_SOURCE is called, because the track's type decides which source that
    // returns.
    CurrentSource = track;
    if (AudioSource* source = MAIN_SOURCE()) {
        source->Volume = BrinkoPlayerPrefs::BGMVolume();
        source->Clip = track.Clip;
        source->Loop = true;
        source->Play();
    }
}

void BrinkoBGMManager::BeginChange(Routine change) {
    // Lets UnPauseBGM find out whether a call it made has begun a change.
    ++ChangesBegun;
    // Also ends a waiting BeginNextSong and a fade towards a pause, either of which would disturb
    // the new track.
    StopAllRoutines();
    StartRoutine(std::move(change));
}

Routine BrinkoBGMManager::PlayBGMCallback(E_GAME_MUSIC music, float transitionTime, std::optional<float> position,
                                          bool loop) {
    // Half of the time goes to each side: a transition of 2 seconds fades out for 1 and in for 1.
    co_await FadeOutBGM(transitionTime / 2);
    // Switched only after the fade-out, so until then MAIN_SOURCE still means the old track's
    // source.
    CurrentSource = GetClip(music);
    if (AudioSource* source = MAIN_SOURCE()) {
        source->Clip = CurrentSource.Clip;
        // Even a track that another should follow loops, so that there is no silence if the queue is cancelled.
        source->Loop = true;
        // Some types always begin at zero. Others take the saved position if one was given, and
        // otherwise go on from the source's own elapsed time.
        source->PlayFrom(StartsFromTheTop(CurrentSource.MusicType) ? 0 : position.value_or(source->Elapsed()));
        // The wait is what remains of the clip: one of 120 seconds entered at 30 gives way after
        // 90.
        if (!loop)
            BeginNextSongCoroutine = StartRoutine(BeginNextSong(source->Clip.Length() - source->Elapsed()));
    }
    co_await FadeInBGM(transitionTime / 2);
}

Routine BrinkoBGMManager::BeginNextSong(float delay) {
    co_await Seconds(delay);
    PlayLocaleMusic(/*keepAudibleTrack=*/false);
}

Routine BrinkoBGMManager::FadeOutBGM(float transitionTime) {
    if (!MAIN_SOURCE()) {
        co_await NextFrame();
        co_return;
    }
    // Otherwise the next track could start while the music is fading out or paused.
    BeginNextSongCoroutine.Stop();
    co_await FadeVolume(AllSources(), BrinkoPlayerPrefs::BGMVolume(), 0, transitionTime);
    // Paused rather than stopped, so that Resume and the elapsed time can be used to go on later.
    for (const MusicSourceData& data : SourceData)
        data.Source->Pause();
}

Routine BrinkoBGMManager::FadeInBGM(float transitionTime) {
    // Only the current source comes back up; those of the other types stay paused and silent.
    if (const Ref<AudioSource> source = MAIN_SOURCE())
        co_await FadeVolume({source}, 0, BrinkoPlayerPrefs::BGMVolume(), transitionTime);
    else
        co_await NextFrame();
}

void BrinkoBGMManager::PlayBounty(E_BOUNTY_SFX sfxClip, E_GAME_MUSIC musicClip) {
    BeginChange(PlayBountyCallback(sfxClip, musicClip));
}

Routine BrinkoBGMManager::PlayBountyCallback(E_BOUNTY_SFX sfxClip, E_GAME_MUSIC musicClip) {
    co_await FadeOutBGM(HushSeconds);
    co_await NextFrame();
    // The value returned by the sound manager is the time to wait, so the music follows the call
    // instead of covering it.
    co_await Seconds(BrinkoAudioManager::SFXManager->PlayBountySFX(sfxClip, VolumeOfCall(sfxClip)));
    // Must stay the last step: a change begun by PlayBGM stops all routines, this one included.
    PlayBGM(musicClip, BountyTransitionSeconds);
}

void BrinkoBGMManager::PlayDeath(E_GAME_SFX sfx) {
    BeginChange(PlayDeathCallback(sfx));
}

Routine BrinkoBGMManager::PlayDeathCallback(E_GAME_SFX sfx) {
    co_await FadeOutBGM(HushSeconds);
    // No track is started afterwards, so the music stays paused until another call brings it back.
    BrinkoAudioManager::SFXManager->PlaySFX(sfx, 1, /*forcePlay=*/true);
}

void BrinkoBGMManager::SaveCurrentMusic() {
    // By id, since several tracks may share the source's clip.
    if (const AudioSource* source = MAIN_SOURCE()) {
        SavedClip = CurrentSource.Music;
        SavedClipPosition = source->Elapsed();
    }
}

void BrinkoBGMManager::PauseBGM(bool instant, bool saveMusic) {
    BeginNextSongCoroutine.Stop();
    if (instant) {
        for (const MusicSourceData& data : SourceData)
            data.Source->Pause();
    } else {
        StopBGM();
    }
    // Before any track has played there is no clip and nothing to save. With a fade, the position
    // saved is that of the pause and not of the fade's end.
    if (saveMusic && CurrentSource.Clip)
        SaveCurrentMusic();
}

void BrinkoBGMManager::UnPauseBGM(bool instant) {
    // A saved track comes first and is used up: both saved values are reset, so the next call
    // falls through to the locale's music. It is played without looping, so the rotation carries
    // on after it.
    if (SavedClip != E_GAME_MUSIC::NONE) {
        BeginChange(PlayBGMCallback(std::exchange(SavedClip, E_GAME_MUSIC::NONE), instant ? 0 : ReturnTransitionSeconds,
                                    std::exchange(SavedClipPosition, 0), false));
        return;
    }
    // Left to run, the fade of a pause that was over at once would pause the music for good.
    FadingToPause.Stop();
    // If the count is 4 before the call and still 4 after it, no new track is on its way and the
    // old one is faded in below.
    const int changesBefore = ChangesBegun;
    PlayLocaleBGM();
    AudioSource* source = MAIN_SOURCE();
    if (!source)
        return;
    source->Volume = instant ? BrinkoPlayerPrefs::BGMVolume() : 0;
    source->Resume();
    // With no change of track begun, nothing else would bring the resumed music up from silence.
    if (!instant && ChangesBegun == changesBefore)
        StartRoutine(FadeInBGM(PauseFadeSeconds));
}

void BrinkoBGMManager::StopBGM() {
    // Keeps a single fade towards a pause running, and the handle lets UnPauseBGM cancel it.
    FadingToPause.Stop();
    FadingToPause = StartRoutine(FadeOutBGM(PauseFadeSeconds));
}

void BrinkoBGMManager::StopBGM_Instant() {
    // The sources fall silent at once, but a waiting timer would still bring in the next track.
    BeginNextSongCoroutine.Stop();
    for (const MusicSourceData& data : SourceData) {
        data.Source->Volume = 0;
        data.Source->Stop();
    }
}

void BrinkoBGMManager::SetBGMVolume(float newVolume) {
    // Reaches only the current source and lasts until the next fade or reset, as the stored
    // preference is not touched.
    if (AudioSource* source = MAIN_SOURCE())
        source->Volume = newVolume;
}

void BrinkoBGMManager::ResetBGMVolume() {
    SetBGMVolume(BrinkoPlayerPrefs::BGMVolume());
}

void BrinkoBGMManager::SetAudioMixerGroup(E_MIXER_TYPE mixerType) {
    AudioSource* source = MAIN_SOURCE();
    if (!source) {
        Log::Error("{0}.SetAudioMixerGroup MAIN_SOURCE is NULL.", ClassName());
        return;
    }
    CurrentMixerType = mixerType;
    // NONE takes the source off any mixer group. A type with no entry in Mixers leaves the output
    // as it was.
    if (mixerType == E_MIXER_TYPE::NONE)
        source->Output = nullptr;
    else if (const auto* mixer = FindIf(Mixers, [&](const MusicMixer& each) { return each.MixerType == mixerType; }))
        source->Output = mixer->MixerGroup;
}

} // namespace skerrow
