#pragma once

#include "game/core/pools/PoolObject.h"
#include "game/services/audio/SoundIds.h"
#include "game/ship/IDamageable.h"
#include "game/ship/StatusEffectData.h"
#include "game/weapons/IWeapon.h"

namespace skerrow {

class ParticleEmitter;
class UpdateTrailRenderer;

/// The base of every pooled shot. Its firer takes it from the pool, places and configures it, listens for its hit,
/// activates it and only then launches it, because activation reads the effect ids. It returns to the pool by itself.
class Projectile : public Component, public IWeapon, public IReusable {
    REFLECTED(Projectile);

public:
    /// Carries the shot, its position, its damage and what it struck: null for water, a prop or the end of a flight.
    using ProjectileEvent = Event<Projectile&, Vec3, int, IDamageable*>;

    /// Where the in-air effect rides; the projectile itself when empty.
    Ref<SceneObject> TrailPartilceTranform;
    E_POOL_VFX InAirVFX = E_POOL_VFX::NONE;
    E_POOL_VFX OnHitVFX = E_POOL_VFX::HIT_BASIC;
    E_POOL_VFX OnSplashVFX = E_POOL_VFX::SPLASH_BASIC;
    E_POOL_VFX OnLaunchVFX = E_POOL_VFX::NONE;
    E_GAME_SFX OnLaunchSFX = E_GAME_SFX::LARGE_SHOT;
    E_GAME_SFX OnHitSFX = E_GAME_SFX::IMPACT_THUD;
    E_DEDICATED_GAME_SFX OnSplashSFX = E_DEDICATED_GAME_SFX::SPLASH_01;
    StatusEffectList StatusEffects;
    bool SuccessfulHit = false;
    /// Listeners outlast a return to the pool, and are dropped when the projectile is next taken from it.
    ProjectileEvent OnProjectileHit;

    bool HasFired() const override { return Fired; }
    int Damage() const { return HitInfo.Damage; }
    Ref<Body> RigidBodyComponent() const { return RigidBody; }
    /// Seconds from activation until it is returned whatever it is doing. A pause does not hold them back.
    virtual float TimeBeforeStash() const { return 20; }

    virtual void SetDamage(int damage) { HitInfo.Damage = damage; }
    virtual void SetDamage(const DamageHitInfo& info) { HitInfo = info; }
    /// Firers play the launch effect themselves, at the muzzle, so the projectile is left with none.
    virtual void SetVFX(E_POOL_VFX inAir, E_POOL_VFX onHit, E_POOL_VFX onSplash, E_POOL_VFX onLaunch);
    virtual void SetSFX(E_GAME_SFX launch, E_GAME_SFX hit, E_DEDICATED_GAME_SFX splash);

    void ApplyStatusEffects(IDamageable* target) const;
    virtual void ThrowHitEvent(IDamageable* hitEnt);
    /// Ends the flight and returns the projectile to its pool.
    virtual void DoDestroy();

    void OnTakenFromPool() override { OnProjectileHit.Clear(); }
    void OnReturningToPool() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The stash timer has run out and returned it.
    virtual void OnStashed() {}

    /// Leaves the in-air effect behind to die away, and forgets it. A trail that has been handed to a target stays
    /// there.
    void ReleaseInAirEffect();
    /// Hands the trail to what was struck, where it fades when the projectile ends.
    void HandOverTrail(IDamageable& target);
    /// Back to its pool, or destroyed a second later when it came from none.
    void PutAway();

    bool Fired = false;
    DamageHitInfo HitInfo;
    Ref<ParticleEmitter> InAirParticle;
    Ref<UpdateTrailRenderer> UpdateTrailRendComp;

private:
    void AttachInAirEffect();
    Routine StashTimer();

    Ref<Body> RigidBody;
};

} // namespace skerrow
