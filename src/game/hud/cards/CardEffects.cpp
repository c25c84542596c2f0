/*
 * Switches a card body's dark overlay, particles, clips and sound as the card's state changes.
 * IDLE turns the emitters off, SELECTED turns them on, and either state plays the clips named
 * after it. Sounds are spaced out through the static LastPlayTime, which the bodies share, while
 * GameSFX and PlayTimeDelay belong to the single body. Disabling a body also stops its sound.
 */
#include "game/hud/cards/CardEffects.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Enum.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {
namespace {

constexpr float SoundStartDelay = 0.1f;

} // namespace

REFLECT(CardEffects, Component, FIELDS(NameTextTransform, CoverGo, GameSFX, Delay, FadeTime, PlayTimeDelay));

void CardEffects::OnCreate() {
    AnimationComponent = Self().Get<ClipPlayer>();
}

void CardEffects::OnDisable() {
    StopAudio();
}

Vec3 CardEffects::NameTextPosition() const {
    return NameTextTransform ? NameTextTransform->Position() : Self().Position();
}

void CardEffects::ShowDarkOverlay() {
    if (CoverGo)
        CoverGo->SetActive(true);
}

void CardEffects::HideDarkOverlay() {
    if (CoverGo)
        CoverGo->SetActive(false);
}

void CardEffects::SetupParticles(E_ANIM_STATE state) {
    // Inactive objects are included because IDLE switches the emitters' objects off; a search of
    // active ones alone would not find them again for SELECTED.
    Particles = Self().GetAllInChildren<ParticleEmitter>(Inactive::Include);
    for (const Ref<ParticleEmitter>& particles : Particles) {
        if (state == E_ANIM_STATE::IDLE) {
            particles->Self().SetActive(false);
            particles->Stop();
        } else if (state == E_ANIM_STATE::SELECTED) {
            particles->Self().SetActive(true);
            if (!particles->IsPlaying())
                particles->Play();
        }
    }
}

void CardEffects::StopParticles() {
    Particles = Self().GetAllInChildren<ParticleEmitter>(Inactive::Include);
    for (const Ref<ParticleEmitter>& particles : Particles) {
        particles->Self().SetActive(false);
        particles->Stop();
    }
}

void CardEffects::PlayAnimation(E_ANIM_STATE state) {
    // The turn is undone even when no clip follows, so NONE still straightens the body.
    Self().SetLocalRotation(Quat(1, 0, 0, 0));
    if (!AnimationComponent || state == E_ANIM_STATE::NONE)
        return;
    for (const AnimationClip& clip : AnimationComponent->GetClips().All())
        if (ToLowerContains(clip.Name, EnumName(state)))
            AnimationComponent->Play(clip.Name);
}

void CardEffects::PlayAudio() {
    // Runs before the time check, so a refused replay still silences this body's running sound.
    StopAudio();
    const double now = Time::Now();
    // A negative LastPlayTime means that nothing has played yet. With a delay of 5, a start at
    // 10.0 refuses calls until 15.0, whichever card makes them.
    if (LastPlayTime >= 0 && now - LastPlayTime < PlayTimeDelay)
        return;
    LastPlayTime = now;
    if (!GameManager::Instance())
        return;
    InvokeUnpauseable(
        this, [this] { BrinkoAudioManager::SFXManager->PlayDedicatedSFX(GameSFX, 1, false, true, Delay, FadeTime); },
        SoundStartDelay);
}

void CardEffects::StopAudio() {
    if (GameSFX != E_DEDICATED_GAME_SFX::NONE && BrinkoAudioManager::SFXManager)
        BrinkoAudioManager::SFXManager->StopDedicatedSFX(GameSFX);
}

} // namespace skerrow
