/*
 * Binds a music menu row to one track and passes its clicks on. Initialize has to run first, as it
 * sets the track and connects the controls. The check box goes to the menu directly, while the
 * preview button only raises an event; the row's look changes when StartPlaying or StopPlaying is
 * called.
 */
#include "game/services/audio/UISongToggle.h"

#include "engine/animation/Tweens.h"
#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/MusicMenu.h"

namespace skerrow {

REFLECT(UISongToggle, Component,
        FIELDS(Toggle, MusicText, PreviewMusicButton, PreviewMusicStateSprite, LockSprite, PreviewingMusicSprite,
               PreviewingSpriteLeftPadding));

void UISongToggle::Initialize(E_WORLD_LOCALE locale, E_GAME_MUSIC music, bool locked) {
    Locale = locale;
    Music = music;
    MusicText->Text = ReplaceAll(BrinkoAudioManager::BGMManager->GetClip(music).Clip.Name(), "_", " ");

    Vec3 afterTitle = PreviewingMusicSprite->LocalPosition();
    // The text must be set before its width is read. A title 120.6 wide with a padding of 50 puts
    // the sprite at 120 + 100 = 220.
    afterTitle.x = std::trunc(MusicText->RenderedSize().x) + 2 * PreviewingSpriteLeftPadding;
    PreviewingMusicSprite->SetLocalPosition(afterTitle);

    ChangeLockState(locked);
    Toggle->OnChange.Set(this, &UISongToggle::ToggleSong);
    PreviewMusicButton->Clicked.Set(this, &UISongToggle::TryPreviewMusic);
}

void UISongToggle::ChangeLockState(bool locked) {
    Toggle->SetEnabled(!locked);
}

void UISongToggle::ToggleSong() {
    // While CanToggle is false, the check box can change without altering the rotation.
    if (CanToggle)
        MusicMenu::Instance()->ToggleSong(*this, Toggle->IsOn());
}

void UISongToggle::TryPreviewMusic() {
    OnTryPreviewMusic.Raise(*this);
}

void UISongToggle::StartPlaying() {
    IsPreviewingSong = true;
    PreviewMusicStateSprite->Image = "Music_Preview_Stop";
    PreviewingMusicSprite->SetActive(true);
    PreviewingMusicSprite->Require<RotationTween>().Restart();
}

void UISongToggle::StopPlaying() {
    IsPreviewingSong = false;
    PreviewMusicStateSprite->Image = "Music_Preview_Play";
    PreviewingMusicSprite->SetActive(false);
}

} // namespace skerrow
