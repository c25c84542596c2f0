/*
 * Keeps a pooled wake under a hull and ties its foam to the hull's speed. The spawner fetches a
 * wake, makes it its child and only then activates it, whereupon the wake finds the body above it
 * and starts a timed update. Each update turns the body's speed into a speed multiplier for the
 * trail emitters. Stashing gives the wake back, and being disabled ends its updates.
 */
#include "game/weapons/effects/Wakes.h"

#include "engine/base/Text.h"
#include "engine/physics/Body.h"
#include "engine/render/sea/WakeRibbon.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"

namespace skerrow {

REFLECT(WakeController, Component, FIELDS(LowSpeed, HighSpeed, MaxLerpSpeed, TimeBetweenTicks),
        OPERATIONS(PlayParticle, StopParticle, OnAggroed));
REFLECT(WakeSpawner, Component, FIELDS(WakeToSpawn, UseLocalRotation, AutoSpawn),
        OPERATIONS(SpawnWake, StashWake, OnAggroed, OnUnaggroed, OnOwnerKilled));

void WakeController::OnEnable() {
    // Drops an update that is still scheduled, so that two never run side by side.
    RemoveParticleEvent();
    // Looked up for every use, since a pooled wake passes from hull to hull.
    RB = Self().GetInParents<Body>();
    ParticleEvent = InvokePauseable({this, &WakeController::UpdateTrails}, TimeBetweenTicks, true);
    SetRibbonsEmitting(true);
}

void WakeController::OnDisable() {
    RemoveParticleEvent();
}

void WakeController::RemoveParticleEvent() {
    RemovePauseableEvent(std::exchange(ParticleEvent, nullptr));
}

void WakeController::PlayParticle(VelocitySource velocityMode) {
    // The source of velocity is set before the emitters start, so their first particles already
    // use it.
    SetVelocityMode(velocityMode);
    SetRibbonsEmitting(true);
    for (ParticleEmitter* emitter : Self().GetAllInChildren<ParticleEmitter>(Inactive::Include))
        emitter->Play();
}

void WakeController::StopParticle() {
    SetRibbonsEmitting(false);
    for (ParticleEmitter* emitter : Self().GetAllInChildren<ParticleEmitter>(Inactive::Include))
        emitter->Stop();
}

void WakeController::OnAggroed() {
    SetVelocityMode(VelocitySource::Body);
}

void WakeController::SetVelocityMode(VelocitySource velocityMode) {
    for (ParticleEmitter* emitter : Self().GetAllInChildren<ParticleEmitter>(Inactive::Include))
        emitter->VelocityFrom = velocityMode;
}

void WakeController::SetRibbonsEmitting(bool emitting) {
    for (WakeRibbon* ribbon : Self().GetAllInChildren<WakeRibbon>(Inactive::Include))
        ribbon->Emitting = emitting;
}

void WakeController::UpdateTrails() {
    const float speed = RB ? Length(RB->Velocity) : 0;
    // At rest, or without a body, the trails keep the multiplier they had last.
    if (speed == 0)
        return;
    // Collected at the first update that finds the hull moving, then kept: the emitters belong to
    // the wake and move with it from hull to hull.
    if (Trails.empty()) {
        Trails = Self().GetAllInChildren<ParticleEmitter>(Inactive::Include);
        std::erase_if(Trails, [](ParticleEmitter* emitter) { return !ToLowerContains(emitter->Self().Name, "trail"); });
    }
    // Halfway, at a speed of 0.625 with the default limit of 1.25, the range is 0.75 to 1.375.
    const FloatRange range = FloatRange::Lerp(LowSpeed, HighSpeed, speed / MaxLerpSpeed);
    for (const Ref<ParticleEmitter>& trail : Trails)
        trail->SpeedMultiplier = {range.RangeStart, range.RangeEnd};
}

void WakeSpawner::OnEnable() {
    if (AutoSpawn && !WakeControllerComp)
        SpawnWake();
}

void WakeSpawner::SpawnWake() {
    // A wake that is already active is left alone, so a repeated call neither restarts nor
    // replaces it.
    if (WakeToSpawn == E_POOL_WAKE::NONE || (WakeControllerComp && WakeControllerComp->Self().IsActive()))
        return;
    // A wake that is held but inactive goes back first; overwriting the reference would lose it to
    // the pool.
    StashWake();
    WakeControllerComp = BrinkoObjectManager::Instance->GetWake<WakeController>(WakeToSpawn);
    if (!WakeControllerComp)
        return;

    SceneObject& wake = WakeControllerComp->Self();
    // The parent comes first: the local values below are relative to it, and the wake's OnEnable
    // looks for the body among its parents.
    wake.SetParent(&Self());
    wake.SetLocalPosition(Vec3(0));
    if (UseLocalRotation)
        wake.SetLocalEuler(Vec3(0));
    else
        wake.SetEuler(Vec3(0));
    wake.SetLocalScale(Vec3(1));
    // Last, so that the wake wakes up in its final place.
    wake.SetActive(true);
}

void WakeSpawner::StashWake() {
    // The reference is emptied as the wake is handed over, so this spawner no longer touches a
    // wake that may soon serve another hull.
    StashOrDestroy(std::exchange(WakeControllerComp, nullptr));
}

} // namespace skerrow
