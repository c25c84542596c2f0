#pragma once

#include "game/services/audio/BrinkoBGMManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {

/// Marks the one audio object, which outlasts every scene, and is the way to all sound and music:
/// `BrinkoAudioManager::SFXManager->PlaySFX(E_GAME_SFX::ROCKET)`.
class BrinkoAudioManager : public Component {
    REFLECTED(BrinkoAudioManager);

public:
    /// The audio object's template.
    static constexpr std::string_view TemplatePath = "Services/AudioManager";

    static inline Ref<BrinkoAudioManager> Instance;
    static inline Ref<BrinkoSFXManager> SFXManager;
    static inline Ref<BrinkoBGMManager> BGMManager;

    /// The output for sources that other components make for themselves.
    static Ref<MixerGroup> GetMasterSFXGroup();

protected:
    void OnCreate() override;
};

/// The push that most buttons make. Silent where there is no audio object, as in a bare test.
inline float PlayButtonPush() {
    return BrinkoAudioManager::SFXManager ? BrinkoAudioManager::SFXManager->PlayButtonPush() : 0;
}

/// A sound of the game's own, silent where there is no audio object.
inline float PlaySoundEffect(E_GAME_SFX sfx, float volume = 1, bool forcePlay = false, bool modulatePitch = true) {
    return BrinkoAudioManager::SFXManager
               ? BrinkoAudioManager::SFXManager->PlaySFX(sfx, volume, forcePlay, modulatePitch)
               : 0;
}

/// A clip once, on a source of its own, silent where there is no audio object.
inline float PlayClipOnce(AudioClip clip, float volume = 1, bool modulatePitch = true) {
    return BrinkoAudioManager::SFXManager ? BrinkoAudioManager::SFXManager->PlaySingleClip(clip, volume, modulatePitch)
                                          : 0;
}

/// A tune that loops until another replaces it, silent where there is no audio object. A saved tune is the one that
/// the music goes back to afterwards.
inline void PlayMusicTrack(E_GAME_MUSIC music, float transition, bool saveMusic = false) {
    if (BrinkoAudioManager::BGMManager)
        BrinkoAudioManager::BGMManager->PlayBGM(music, transition, saveMusic, true);
}

/// A dedicated channel's sound at its own volume, silent where there is no audio object.
inline float PlayDedicatedSound(E_DEDICATED_GAME_SFX sfx) {
    return BrinkoAudioManager::SFXManager ? BrinkoAudioManager::SFXManager->PlayDedicatedSFX(sfx) : 0;
}

} // namespace skerrow
