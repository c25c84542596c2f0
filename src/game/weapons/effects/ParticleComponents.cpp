/*
 * Controls particle emitters in answer to game events: a pause, a boss's summons, a storm, the end
 * of an effect's use, or being enabled under a new parent or in a new scene. Emitters are mostly
 * looked up on the component's own object when it is created. Where one may be missing at that
 * time or gone later, it is looked up or checked again before use.
 */
#include "game/weapons/effects/ParticleComponents.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/IDamageable.h"

namespace skerrow {

REFLECT(ToggleParticlePlayPause, Component, FIELDS(ParticleSystemComp));
REFLECT(FinalBossSummonParticle, Component, FIELDS(SummonParticle, SummonClip), OPERATIONS(Play));
REFLECT(StormCloudController, Component, FIELDS(RainParticle, CloudParticle, IncomingModififer, OutgoingModififer),
        OPERATIONS(SetCloudVelocityMultiplier, PlayParticle, StopParticle));
REFLECT(ParticleDestroyOnFinish, Component, OPERATIONS(SetTime));
REFLECT(ScaleToEntityColliderSize, Component, FIELDS(ParticleComp));
REFLECT(UpdateParticleTrigger, Component);

void ToggleParticlePlayPause::OnCreate() {
    ParticleSystemComp = Self().Get<ParticleEmitter>();
    // The handler is added at creation and not when enabled, so it has to check for itself whether
    // the object is active.
    GameManager::OnPauseToggled.Add(this, &ToggleParticlePlayPause::OnPauseToggled);
}

void ToggleParticlePlayPause::OnPauseToggled(bool paused, int) {
    if (!Self().IsActiveInScene())
        return;
    if (!ParticleSystemComp)
        ParticleSystemComp = Self().Get<ParticleEmitter>();
    if (!ParticleSystemComp)
        return;
    // Asking for the state first means that the end of a pause resumes only an emitter that was
    // paused. Without it, Play would also start an effect that had already stopped.
    if (paused && !ParticleSystemComp->IsPaused())
        ParticleSystemComp->Pause();
    else if (!paused && ParticleSystemComp->IsPaused())
        ParticleSystemComp->Play();
}

void FinalBossSummonParticle::Play() {
    // Stopped first, in case the effect of the last summons is still playing.
    SummonParticle->Stop();
    SummonParticle->Play();
    BrinkoAudioManager::SFXManager->PlaySingleClip(SummonClip);
}

void StormCloudController::SetCloudVelocityMultiplier(float modifier) {
    CloudParticle->SpeedMultiplier = modifier;
}

void StormCloudController::PlayParticle() {
    // Only the rain is started and stopped here. The cloud's emitter keeps its state and just
    // changes speed.
    SetCloudVelocityMultiplier(IncomingModififer);
    RainParticle->Play();
}

void StormCloudController::StopParticle() {
    SetCloudVelocityMultiplier(OutgoingModififer);
    RainParticle->Stop();
}

void ParticleDestroyOnFinish::OnCreate() {
    ParticleSystemComponent = Self().Get<ParticleEmitter>();
}

void ParticleDestroyOnFinish::SetTime(float time) {
    StartRoutine(Finish(time));
}

Routine ParticleDestroyOnFinish::Finish(float time) {
    // A time of 0 or less skips the wait, so the effect is stopped at once.
    if (time > 0)
        co_await Seconds(time);
    // Looked up again, since the emitter may have been missing at creation or have gone during the
    // wait.
    if (!ParticleSystemComponent)
        ParticleSystemComponent = Self().Get<ParticleEmitter>();
    if (ParticleSystemComponent) {
        ParticleSystemComponent->Stop();
        // The effect may be torn down with whatever it hangs on while its last particles fade.
        co_await Until([this] { return !ParticleSystemComponent || !ParticleSystemComponent->IsAlive(); });
    }
    // The object is handed back first, while this component is still there to name it. The
    // component then goes as well, so the next use of the object has to add a new one and call
    // SetTime on it.
    StashOrDestroy(this);
    DestroyNow(this);
}

// Runs at each enabling, so an effect that was moved to another unit is measured against its new
// parent.
void ScaleToEntityColliderSize::OnEnable() {
    if (!Self().Parent() || !ParticleComp)
        return;
    Entity = GetDamageable(Self().Parent());
    // The hull's height goes along x and its full width along z: a height of 6 and a radius of 1
    // give (6, 0, 2). Without a damageable parent or a collider the shape keeps its scale.
    if (const CapsuleCollider* hull = Entity ? Entity->GetDamageCollider().Get() : nullptr)
        ParticleComp->Shape.Scale = {hull->Height, 0, 2 * hull->Radius};
}

void UpdateParticleTrigger::OnCreate() {
    ParticleSystemComponent = Self().Get<ParticleEmitter>();
}

// Away from the sea, as in the harbour's and the title's scenes, there is no surface to notice and the effect plays as
// it was made.
void UpdateParticleTrigger::OnEnable() {
    const Ref<InGameCamera> camera = InGameCamera::InScene();
    const Ref<SceneObject> surface = camera ? camera->FakeFresnel() : nullptr;
    Collider* plane = surface ? surface->Get<Collider>() : nullptr;
    if (!ParticleSystemComponent || !plane)
        return;
    ParticleTrigger& trigger = ParticleSystemComponent->Trigger;
    trigger.Enabled = true;
    if (trigger.Colliders.empty())
        trigger.Colliders.emplace_back();
    // Only the first slot is overwritten, so enabling again does not lengthen the list, and
    // further colliders in it stay.
    trigger.Colliders.front() = plane;
}

} // namespace skerrow
