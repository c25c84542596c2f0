/*
 * Plays a random whale clip on request and turns the clip's events into effects and sounds. An
 * event reaches one of four WhaleFXData records, whose PlayFX draws effects from the pool, starts
 * the emitters in the rig and then plays the sounds. OnCreate must run before PlayAnimation, since
 * it finds the clip player.
 */
#include "game/world/triggers/WhaleController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {
namespace {

constexpr float RestingDepth = 5;

void PlayAttached(E_POOL_VFX id, SceneObject& parent) {
    const Ref<ParticleEmitter> effect = BrinkoObjectManager::Instance->GetVFX(id);
    if (!effect)
        return;
    effect->Self().SetParent(&parent);
    ResetTransform(effect->Self(), true);
    effect->Self().SetActive(true);
    // Switching the object on may already have started the effect, and it should not be started
    // twice.
    if (!effect->IsPlaying())
        effect->Play();
    effect->Self().Add<StashAfterDelay>();
}

} // namespace

REFLECT_RECORD(WhaleFXData, FIELDS(VFXTransform, ShouldParentToTransform, VFX, SFX));
REFLECT(WhaleController, Component, FIELDS(BlowholeFX, BreachStartFX, BreachEndFX, TrailFX),
        OPERATIONS(PlayBlowholeFX, PlayBreashStartFX, PlayBreachEndFX, PlayTailSplahFX, StashFX));

// The early return comes before the sounds too, so a record without a transform is also silent.
void WhaleFXData::PlayFX() const {
    // An event of a clip without its place in the whale's rig shows nothing.
    if (!VFXTransform || !BrinkoObjectManager::Instance)
        return;
    for (const E_POOL_VFX id : VFX)
        if (ShouldParentToTransform)
            PlayAttached(id, *VFXTransform);
        else
            BrinkoObjectManager::Instance->PlayVFX(id, VFXTransform->Position());
    for (ParticleEmitter* emitter : VFXTransform->GetAllInChildren<ParticleEmitter>())
        emitter->Play();
    for (const E_GAME_SFX sound : SFX)
        PlaySoundEffect(sound);
}

void WhaleController::OnCreate() {
    AnimationComponent = Self().Require<ClipPlayer>();
    // Otherwise a clip would start on activation, without a call to PlayAnimation.
    AnimationComponent->PlayOnActivate = false;
    Self().Move(-Axis::Up * RestingDepth);
}

void WhaleController::PlayAnimation() {
    // The test for an empty list comes first because GetRandom needs something to pick from.
    if (!AnimationComponent->IsPlaying() && !AnimationComponent->GetClips().All().empty())
        AnimationComponent->Play(GetRandom(AnimationComponent->GetClips().All()).Name);
}

} // namespace skerrow
