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

REFLECT(ToggleParticlePlayPause, Component);
REFLECT(FinalBossSummonParticle, Component, FIELDS(SummonParticle, SummonClip), OPERATIONS(Play));
REFLECT(StormCloudController, Component, FIELDS(RainParticle, CloudParticle, IncomingModififer, OutgoingModififer),
        OPERATIONS(SetCloudVelocityMultiplier, PlayParticle, StopParticle));
REFLECT(ParticleDestroyOnFinish, Component, OPERATIONS(SetTime));
REFLECT(ScaleToEntityColliderSize, Component, FIELDS(ParticleComp));
REFLECT(UpdateParticleTrigger, Component);

void ToggleParticlePlayPause::OnCreate() {
    GameManager::OnPauseToggled.Add(this, &ToggleParticlePlayPause::OnPauseToggled);
}

void ToggleParticlePlayPause::OnPauseToggled(bool paused, int) {
    if (!Self().IsActiveInScene())
        return;
    auto& emitter = Self().Require<ParticleEmitter>();
    if (paused)
        emitter.Pause();
    else if (emitter.IsPaused())
        emitter.Play();
}

void FinalBossSummonParticle::Play() {
    SummonParticle->Stop();
    SummonParticle->Play();
    BrinkoAudioManager::SFXManager->PlaySingleClip(SummonClip);
}

void StormCloudController::SetCloudVelocityMultiplier(float modifier) {
    CloudParticle->SpeedMultiplier = modifier;
}

void StormCloudController::PlayParticle() {
    SetCloudVelocityMultiplier(IncomingModififer);
    RainParticle->Play();
}

void StormCloudController::StopParticle() {
    SetCloudVelocityMultiplier(OutgoingModififer);
    RainParticle->Stop();
}

void ParticleDestroyOnFinish::SetTime(float time) {
    StartRoutine(Finish(time));
}

Routine ParticleDestroyOnFinish::Finish(float time) {
    const Ref<ParticleEmitter> emitter = Self().Require<ParticleEmitter>();
    if (time > 0)
        co_await Seconds(time);
    emitter->Stop();
    co_await Until([&] { return !emitter->IsAlive(); });
    StashOrDestroy(this);
    DestroyNow(this);
}

void ScaleToEntityColliderSize::OnEnable() {
    if (!Self().Parent())
        return;
    Entity = GetDamageable(Self().Parent());
    if (const CapsuleCollider* hull = Entity ? Entity->GetDamageCollider().Get() : nullptr)
        ParticleComp->Shape.Scale = {hull->Height, 0, 2 * hull->Radius};
}

void UpdateParticleTrigger::OnEnable() {
    ParticleTrigger& trigger = Self().Require<ParticleEmitter>().Trigger;
    trigger.Enabled = true;
    if (trigger.Colliders.empty())
        trigger.Colliders.emplace_back();
    trigger.Colliders.front() = InGameCamera::Instance()->FakeFresnel()->Get<Collider>();
}

} // namespace skerrow
