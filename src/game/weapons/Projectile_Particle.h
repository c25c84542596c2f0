#pragma once

#include "game/core/data/TimedActions.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/IDamageable.h"
#include "game/ship/StatusEffectData.h"

namespace skerrow {

class ParticleEmitter;

/// A pooled weapon whose shots are the particles of the emitter beside it: scatter guns, flames, bursts of fire.
/// It hurts whatever they strike, so its user chooses the side with SetCollisionLayer.
class Projectile_Particle : public Component {
    REFLECTED(Projectile_Particle);

public:
    /// Carries the weapon's own layer and the particle's position.
    using ParticleEvent = Event<int, Vec3>;

    StatusEffectList StatusEffects;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::HIT_BASIC;
    E_POOL_VFX OnSplashVFX = E_POOL_VFX::SPLASH_BASIC;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::IMPACT_THUD;
    E_DEDICATED_GAME_SFX OnSplashSFX = E_DEDICATED_GAME_SFX::SPLASH_01;
    float PushForce = 0;
    /// Drawn for each particle that hits.
    IntRange DamageRange{1, 1};
    /// The hit effect plays where the particle struck, and otherwise on top of the target.
    bool UseHitLocation = true;
    /// The hit effect is unturned, and otherwise turned like the target.
    bool UseHitRotation = true;
    bool UseWorldSpace = false;
    bool KillOnHitWater = true;

    // These flags and listeners hold for one use.
    bool PlayImpactSoundOnce = false;
    /// Keeps aiming during StartFire.
    bool ShouldLookAt = false;
    /// A particle has reached the water.
    ParticleEvent OnParticleEnteredTrigger;
    /// A particle has hurt something.
    ParticleEvent OnParticleEnteredCollider;

    /// Empty for a weapon that only groups others.
    Ref<ParticleEmitter> ParticleSystemComp() const;

    // Particles have no trail or launch of their own, so only the hit and splash ids are kept.
    void SetVFX(E_POOL_VFX inAir, E_POOL_VFX onHit, E_POOL_VFX onSplash, E_POOL_VFX onLaunch);
    void SetSFX(E_GAME_SFX launch, E_GAME_SFX hit, E_DEDICATED_GAME_SFX splash);
    void SetCollisionLayer(LayerMask mask, bool includeDestructables = true);
    void SetCollisionActive(bool active);
    void SetShapeRotation(float xRotation);
    /// A count of 0 keeps the bursts as they are.
    void SetBurstInfo(int particleCount, int cycleCount, float interval);
    void SetBurstInfo(float delay, int particleCount, int cycleCount, float interval);

    void PlayParticle(bool stashWhenDone);
    /// Stops the emitter after its duration, and returns the weapon after three times that.
    void TryStashParticle();
    /// Returns the active weapon once it has stopped emitting and its last particle has ended.
    void StashWhenSpent();
    void StopParticle();
    void Emit(int count);
    /// Activates and plays it. With a target, it returns to the pool after one emission.
    void StartFire(IDamageable* target);

    /// A gun mounted on a unit goes back with its volley cut short when the unit dies, rather than sink with the wreck.
    void OnOwnerKilled();

    void OnParticleHit(SceneObject& other) override;
    void OnParticleTrigger() override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    virtual void PauseToggledCallback(bool paused, int yieldTo);

    Ref<IDamageable> Target;

private:
    void Hurt(IDamageable& target, Vec3 point);
    void PlayImpactSound();
    Routine FireAt();
    bool CanFire();
    Routine AwaitLastParticle();
    bool IsPartOfAnotherWeapon() const;
    void CancelTimedActions();

    bool DidPlayImpactSound = false;
    TimedAction StopParticleEvent;
    TimedAction StashEvent;
};

/// A volley of missiles, which flies as any particle shot does, under a name of its own.
class Projectile_Missle_Barrage : public Projectile_Particle {
    REFLECTED(Projectile_Missle_Barrage);
};

} // namespace skerrow
