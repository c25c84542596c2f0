/*
 * Looks after the emitter of a particle weapon: its setup, its pausing with the game and its way
 * back to the pool. The setters do nothing when there is no emitter, since a weapon may only group
 * others. TryStashParticle returns the weapon on a timer, while StashWhenSpent watches for the
 * last particle instead. OnDisable wipes the flags, listeners and timers of one use before the
 * next begins.
 */
#include "game/weapons/Projectile_Particle.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"

namespace skerrow {

namespace {

constexpr float DurationsBeforeStash = 3;

} // namespace

REFLECT(Projectile_Particle, Component,
        FIELDS(StatusEffects, OnHitVFX, OnSplashVFX, OnHitSFX, OnSplashSFX, PlayImpactSoundOnce, PushForce,
               ShouldLookAt, DamageRange, UseHitLocation, UseHitRotation, UseWorldSpace, KillOnHitWater),
        OPERATIONS(OnOwnerKilled));
REFLECT(Projectile_Missle_Barrage, Projectile_Particle);

Ref<ParticleEmitter> Projectile_Particle::ParticleSystemComp() const {
    return Self().Get<ParticleEmitter>();
}

void Projectile_Particle::OnCreate() {
    GameManager::OnPauseToggled.Add(this, &Projectile_Particle::PauseToggledCallback);
    const Ref<ParticleEmitter> emitter = ParticleSystemComp();
    if (!emitter || !emitter->Trigger.Enabled)
        return;
    // The emitter's own list is replaced by the camera's FakeFresnel collider alone. Without a
    // camera the list stays empty and no particle sets off the trigger.
    emitter->Trigger.Colliders.clear();
    if (const Ref<InGameCamera> camera = InGameCamera::Instance(); camera && camera->FakeFresnel())
        emitter->Trigger.Colliders.push_back(camera->FakeFresnel()->Get<Collider>());
}

void Projectile_Particle::OnDisable() {
    ShouldLookAt = false;
    PlayImpactSoundOnce = false;
    DidPlayImpactSound = false;
    OnParticleEnteredTrigger.Clear();
    OnParticleEnteredCollider.Clear();
    // A timer left running could stop or return the weapon in the middle of its next use.
    CancelTimedActions();
}

void Projectile_Particle::PauseToggledCallback(bool paused, int) {
    const Ref<ParticleEmitter> emitter = ParticleSystemComp();
    // Acts only on a real change, so the end of a pause resumes a paused emitter but does not
    // restart one that had simply stopped.
    if (!emitter || !Self().IsActiveInScene() || paused == emitter->IsPaused())
        return;
    if (paused)
        emitter->Pause();
    else
        emitter->Play();
}

void Projectile_Particle::SetVFX(E_POOL_VFX, E_POOL_VFX onHit, E_POOL_VFX onSplash, E_POOL_VFX) {
    OnHitVFX = onHit;
    OnSplashVFX = onSplash;
}

void Projectile_Particle::SetSFX(E_GAME_SFX, E_GAME_SFX hit, E_DEDICATED_GAME_SFX splash) {
    OnHitSFX = hit;
    OnSplashSFX = splash;
}

void Projectile_Particle::SetCollisionLayer(LayerMask mask, bool includeDestructables) {
    // The mask is replaced, not added to. With includeDestructables the destructable layers are
    // joined to it; without, it is used exactly as given.
    if (const Ref<ParticleEmitter> emitter = ParticleSystemComp())
        emitter->Collision.Mask = includeDestructables ? LayerMask(mask | DESTRUCTABLE_LAYER_MASK) : mask;
}

void Projectile_Particle::SetCollisionActive(bool active) {
    if (const Ref<ParticleEmitter> emitter = ParticleSystemComp())
        emitter->Collision.Enabled = active;
}

void Projectile_Particle::SetShapeRotation(float xRotation) {
    if (const Ref<ParticleEmitter> emitter = ParticleSystemComp())
        emitter->Shape.Rotation.x = xRotation;
}

void Projectile_Particle::SetBurstInfo(int particleCount, int cycleCount, float interval) {
    if (particleCount != 0)
        SetBurstInfo(0, particleCount, cycleCount, interval);
}

void Projectile_Particle::SetBurstInfo(float delay, int particleCount, int cycleCount, float interval) {
    // Replaces the whole list with one burst. A count of 5, 3 cycles and an interval of 0.2 give 5
    // particles at 0, 0.2 and 0.4 seconds after the delay, 15 in all. A count of 0 is written as
    // it is here, unlike in the shorter overload.
    if (const Ref<ParticleEmitter> emitter = ParticleSystemComp())
        emitter->Bursts = {{.Time = delay, .Count = particleCount, .Cycles = cycleCount, .Interval = interval}};
}

void Projectile_Particle::PlayParticle(bool stashWhenDone) {
    // An emitter already playing is left to run on, though the stash timers below still start
    // afresh.
    if (const Ref<ParticleEmitter> emitter = ParticleSystemComp(); emitter && !emitter->IsPlaying())
        emitter->Play();
    if (stashWhenDone)
        TryStashParticle();
}

void Projectile_Particle::StopParticle() {
    if (const Ref<ParticleEmitter> emitter = ParticleSystemComp(); emitter && emitter->IsPlaying())
        emitter->Stop();
}

void Projectile_Particle::Emit(int count) {
    if (const Ref<ParticleEmitter> emitter = ParticleSystemComp())
        emitter->Emit(count);
}

void Projectile_Particle::TryStashParticle() {
    // Timers from an earlier call go first, so calling again counts the full time from now.
    CancelTimedActions();
    const Ref<ParticleEmitter> emitter = ParticleSystemComp();
    if (!emitter) {
        StashOrDestroy(this);
        return;
    }
    // With a duration of 2 the emitter stops after 2 seconds and the weapon goes back after 6,
    // which leaves its last particles 4 seconds to finish.
    StopParticleEvent = InvokePauseable(this, &Projectile_Particle::StopParticle, emitter->Duration);
    // One that is part of a larger weapon goes back with the whole.
    if (!IsPartOfAnotherWeapon())
        StashEvent = InvokePauseable(StashLater(this), emitter->Duration * DurationsBeforeStash);
}

bool Projectile_Particle::IsPartOfAnotherWeapon() const {
    const SceneObject* parent = Self().Parent();
    // The search starts at the parent, as the weapon would otherwise find itself. One with a
    // PoolObject of its own is returned on its own, even when mounted under another.
    return parent && !Self().Get<PoolObject>() && parent->GetInParents<Projectile_Particle>();
}

void Projectile_Particle::OnOwnerKilled() {
    if (!IsPartOfAnotherWeapon())
        StashOrDestroy(this);
}

void Projectile_Particle::StashWhenSpent() {
    StartRoutine(AwaitLastParticle());
}

Routine Projectile_Particle::AwaitLastParticle() {
    const Ref<ParticleEmitter> emitter = ParticleSystemComp();
    // A paused emitter never counts as spent, so a pause cannot send the weapon back early. A
    // missing emitter ends the wait at once.
    co_await Until([&] { return !emitter || (!emitter->IsPaused() && !emitter->IsAlive()); });
    StashOrDestroy(this);
}

void Projectile_Particle::CancelTimedActions() {
    // Each handle is emptied as it is handed over, so a second call cannot remove the same event
    // twice.
    RemovePauseableEvent(std::exchange(StopParticleEvent, nullptr));
    RemovePauseableEvent(std::exchange(StashEvent, nullptr));
}

} // namespace skerrow
