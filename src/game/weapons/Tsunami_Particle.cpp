/*
 * Adds spray and a following wave to a particle weapon. OnParticleTrigger handles each particle
 * that entered the trigger, and a falling one calls BreakAt with its depth along the wave's local
 * z axis. HasStartedSecondWave lets the second wave start once between enables, while the spray
 * can start again whenever its object is inactive.
 */
#include "game/weapons/Tsunami_Particle.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

namespace {

constexpr float SplashHeight = 0.02f;
constexpr float SplashBehind = 0.5f;
constexpr float SecondWaveBehind = 0.25f;

} // namespace

REFLECT(Tsunami_Particle, Projectile_Particle, FIELDS(SecondWave, WaveSplash));

void Tsunami_Particle::OnEnable() {
    Projectile_Particle::OnEnable();
    HasStartedSecondWave = false;
}

void Tsunami_Particle::OnDisable() {
    Projectile_Particle::OnDisable();
    if (SecondWave)
        SecondWave->Self().SetActive(false);
    if (WaveSplash)
        WaveSplash->Self().SetActive(false);
}

void Tsunami_Particle::OnParticleTrigger() {
    const Ref<ParticleEmitter> emitter = ParticleSystemComp();
    if (!emitter)
        return;
    emitter->ForEachEntered([&](Particle& particle) {
        const Vec3 position = emitter->WorldPosition(particle.Position);
        if (BrinkoAudioManager::SFXManager)
            BrinkoAudioManager::SFXManager->PlayDedicatedSFX(OnSplashSFX, 1, false, false, 0.25f, 1);
        if (particle.Velocity.y < 0)
            BreakAt(Self().ToLocal(position).z);
        OnParticleEnteredTrigger.Raise(Self().Layer(), position);
    });
}

void Tsunami_Particle::BreakAt(float depth) {
    if (WaveSplash && !WaveSplash->Self().IsActive()) {
        // Both effects sit a little behind the breaking point: at a depth of 3 the spray goes to
        // 2.5 and the second wave to 2.75.
        WaveSplash->Self().SetLocalPosition({0, SplashHeight, depth - SplashBehind});
        WaveSplash->Self().SetActive(true);
        if (!WaveSplash->IsPlaying())
            WaveSplash->Play();
    }
    // The flag is set by the first call even when there is no SecondWave, so later particles leave
    // here.
    if (std::exchange(HasStartedSecondWave, true))
        return;
    if (!SecondWave)
        return;
    SecondWave->Self().SetLocalPosition({0, 0, depth - SecondWaveBehind});
    if (!SecondWave->Self().IsActive())
        SecondWave->Self().SetActive(true);
    SecondWave->PlayParticle(false);
    Log::Info("Play!");
}

} // namespace skerrow
