#pragma once

#include "engine/audio/AudioSource.h"
#include "game/services/audio/SoundIds.h"
#include "game/world/WorldLocale.h"

#include <map>

namespace skerrow {

/// One track.
struct GameClipData {
    RECORD(GameClipData);

    E_MUSIC_TYPE MusicType = E_MUSIC_TYPE::GAME;
    /// Content gives this as the track's key.
    E_GAME_MUSIC Music = E_GAME_MUSIC::NONE;
    AudioClip Clip;
};

/// A group that music can be routed through.
struct MusicMixer {
    RECORD(MusicMixer);

    E_MIXER_TYPE MixerType = E_MIXER_TYPE::DEFAULT;
    Ref<skerrow::MixerGroup> MixerGroup;
};

/// The tracks that take turns in one locale.
struct LocaleBGMProperty {
    RECORD(LocaleBGMProperty);

    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::NONE;
    std::vector<E_GAME_MUSIC> BGMClip;
    /// The index of the next track.
    int Current = 0;

    /// NONE, with an error logged, when there is no track at Current.
    E_GAME_MUSIC GetNext();
};

/// The source that plays one type of music.
struct MusicSourceData {
    Ref<AudioSource> Source;
    E_MUSIC_TYPE MusicType = E_MUSIC_TYPE::GAME;

    void Initialize(SceneObject& owner, E_MUSIC_TYPE musicType);
};

/// Plays the music. A change fades out, switches and fades in, and cancels whatever change was under way.
class BrinkoBGMManager : public Component {
    REFLECTED(BrinkoBGMManager);

public:
    /// The order of LocaleBGMProperties.
    static constexpr std::array RotationLocales{E_WORLD_LOCALE::HUMAN, E_WORLD_LOCALE::ELF, E_WORLD_LOCALE::ORC,
                                                E_WORLD_LOCALE::DWARF, E_WORLD_LOCALE::VIKING};

    /// Every source starts on the first.
    std::vector<MusicMixer> Mixers;
    std::map<E_GAME_MUSIC, GameClipData> GameClips;
    /// Replaced when a profile is loaded, and edited by the music menu.
    std::vector<LocaleBGMProperty> LocaleBGMProperties;
    /// The track for the boss fight under way.
    E_GAME_MUSIC BossMusic = E_GAME_MUSIC::NONE;
    /// The track last switched to.
    GameClipData CurrentSource;
    E_MIXER_TYPE CurrentMixerType = E_MIXER_TYPE::DEFAULT;

    /// Starts following a new run.
    void Initialize();

    /// A track that does not loop is followed by PlayLocaleBGM; UnPauseBGM returns to a saved one. A sea track is
    /// refused during a bounty and while the player's ship is dead.
    void PlayBGM(E_GAME_MUSIC music, float transitionTime = 1, bool saveCurrentMusic = false, bool islooping = false);
    /// Looping, with no fade and nothing cancelled.
    void PlayBGM_Instant(E_GAME_MUSIC music);
    /// Plays what fits the moment at sea: bounty, boss or story music, or else the locale's next track, unless one of
    /// its tracks is playing already.
    void PlayLocaleBGM();
    /// Music out, the hunters' call, then their music.
    void PlayBounty(E_BOUNTY_SFX sfxClip, E_GAME_MUSIC musicClip);
    /// Music out, then the sound.
    void PlayDeath(E_GAME_SFX sfx);

    void PauseBGM(bool instant = false, bool saveMusic = false);
    /// Goes back to the saved track, or else to what fits the moment.
    void UnPauseBGM(bool instant = false);
    void StopBGM();
    void StopBGM_Instant();

    void SetBGMVolume(float newVolume);
    /// Back to the saved volume.
    void ResetBGMVolume();
    void SetAudioMixerGroup(E_MIXER_TYPE mixerType);

    bool IsPlaying() const;
    /// Has no clip for an id that is no track.
    GameClipData GetClip(E_GAME_MUSIC music) const;
    /// The source of the current track's type. Empty, with an error logged, before the first frame.
    Ref<AudioSource> MAIN_SOURCE() const;

protected:
    void OnFirstFrame() override;

    /// Without a position the track goes on from where its source stood.
    virtual Routine PlayBGMCallback(E_GAME_MUSIC music, float transitionTime, std::optional<float> position, bool loop);
    virtual Routine FadeOutBGM(float transitionTime);
    virtual Routine FadeInBGM(float transitionTime);
    virtual Routine PlayBountyCallback(E_BOUNTY_SFX sfxClip, E_GAME_MUSIC musicClip);
    virtual Routine PlayDeathCallback(E_GAME_SFX sfx);

private:
    void BeginChange(Routine change);
    Routine BeginNextSong(float delay);
    void SaveCurrentMusic();
    std::vector<Ref<AudioSource>> AllSources() const;

    // What the game's state asks of the music: BrinkoBGMManagerChoice.cpp.
    bool CanChangeBGM() const;
    bool StartsFromTheTop(E_MUSIC_TYPE type) const;
    bool PlayFightMusic();
    bool SelectRotation(E_WORLD_LOCALE locale);
    bool HasTargetRotation() const;
    void PlayLocaleMusic(bool keepAudibleTrack);
    void PlayNextInRotation(bool keepAudibleTrack);
    void OnLocaleChanged(E_WORLD_LOCALE locale);
    void ResetMusicIndexes();

    std::vector<MusicSourceData> SourceData;
    RoutineHandle BeginNextSongCoroutine;
    RoutineHandle FadingToPause;
    int ChangesBegun = 0;
    int TargetLocaleBGMProperty = 0;
    E_GAME_MUSIC SavedClip = E_GAME_MUSIC::NONE;
    float SavedClipPosition = 0;
};

} // namespace skerrow
