#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace skerrow {

class AudioSource;
class ClipMachine;

/// The sounds and effects that the main menu's clips call for. Input waits for AllowInput from its opening clip.
class MainMenuButtonController : public Component {
    REFLECTED(MainMenuButtonController);

public:
    using WaveSoundToggledEvent = Event<bool>;
    static inline WaveSoundToggledEvent OnWaveSoundToggle;

    void PlayWave();
    void PlayReload();
    void EnableBombVFX();
    void PlayMusic();
    void AllowInput();

    Ref<SceneObject> BombSparksParticle, BombGlowParticle;
    Ref<AudioSource> WaveSource, ReloadSource;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ToggleWave(bool on);
};

/// Marks a button of the main menu.
class MainMenuButton : public Component {
    REFLECTED(MainMenuButton);
};

/// The profile screen's Play button, whose spin launches the game.
class PlayButtonAnimController : public Component {
    REFLECTED(PlayButtonAnimController);

public:
    void PlaySpin();
    /// The spin's last event.
    void FinishedSpin();

    AudioClip Clip;
    Ref<ClipMachine> AnimatorComponent;

protected:
    void OnCreate() override;
};

} // namespace skerrow
