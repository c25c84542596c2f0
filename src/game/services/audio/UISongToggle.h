#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/services/audio/SoundIds.h"
#include "game/world/WorldLocale.h"

namespace skerrow {

class Button;
class Label;
class Sprite;
class Toggle;

/// One track's row in the music menu: a check box for the rotation, and a button to hear it.
class UISongToggle : public Component {
    REFLECTED(UISongToggle);

public:
    Ref<skerrow::Toggle> Toggle;
    Ref<Label> MusicText;
    Ref<Button> PreviewMusicButton;
    Ref<Sprite> PreviewMusicStateSprite;
    Ref<SceneObject> LockSprite;
    /// Spins after the title while the track is previewed.
    Ref<SceneObject> PreviewingMusicSprite;
    float PreviewingSpriteLeftPadding = 50;

    E_WORLD_LOCALE Locale = E_WORLD_LOCALE::NONE;
    E_GAME_MUSIC Music = E_GAME_MUSIC::NONE;
    /// Whether a change of the check box reaches the menu.
    bool CanToggle = false;
    bool IsPreviewingSong = false;
    Event<UISongToggle&> OnTryPreviewMusic;

    void Initialize(E_WORLD_LOCALE locale, E_GAME_MUSIC music, bool locked = false);
    void ChangeLockState(bool locked);

    void ToggleSong();
    void TryPreviewMusic();

    /// These two only change how the row looks.
    void StartPlaying();
    void StopPlaying();
};

} // namespace skerrow
