#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/TimedActions.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"
#include "game/weapons/IWeapon.h"

namespace skerrow {

class Body;
class IDamageable;
class ParticleEmitter;
class SphereCollider;

/// A pooled bomb that lies on the water, is lit or armed, and goes off on touching a hull of the other side, when its
/// fuse burns down or, at the latest, when its lifetime is over.
class Bomb : public Component, public IWeapon {
    REFLECTED(Bomb);

public:
    /// Carries the bomb, where it was and what it struck.
    using BombEvent = Event<Bomb&, Vec3, IDamageable*>;

    E_POOL_VFX OnExplosionVFX = E_POOL_VFX::EXPLOSION_DARK1;
    E_GAME_SFX OnExplosionSFX = E_GAME_SFX::EXPLOSION_BLAST_ROCK;
    /// From arming to going off.
    float ExplosionDelay = 10;
    /// The fuse and the warning, played when it is armed.
    std::vector<Ref<ParticleEmitter>> ExplosionParticles;
    // The three events hold for one use: a disabled bomb forgets its listeners.
    Event<> OnBombLanded;
    Event<> OnBombDisabled;
    BombEvent OnBombHit;
    /// Sizes the contact collider and the ring shown round it.
    float ExplosionRadius = 1;
    int Damage = 0;
    /// The side it is lit against; the layer rules decide what it hits.
    LayerMask TargetLayers;
    Ref<Body> RigidbodyComponent;
    Ref<SphereCollider> ProximityTrigger;
    Ref<SceneObject> TargetCircle;
    /// Seconds an enabled bomb lies before it goes off by itself, paused or not.
    float Lifetime = 90;
    float CurrentLifetime = 0;
    TimedAction ExplodeEvent;

    bool HasFired() const override { return Lit; }

    /// Lights a bomb that lies in place already.
    virtual void ProximityIgnite(float proximityRadius, int damage, LayerMask targetLayers, bool showTargetCircle);
    /// Arms a thrown bomb that has landed. The radius is the thrower's, and changes nothing here.
    void ArmBomb(float collisionRadius);
    virtual void ActivateCollider();
    virtual void Explode();

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// Schedules ActivateCollider once, however often it is asked.
    void ActivateColliderSoon();
    void RemoveContactCollider();
    void StashTargetCircle();
    /// Puts it away after it has gone off.
    void DestroyBomb();

    bool Lit = false;

private:
    void Touch(Collider& other);

    TimedAction ActivateEvent;
};

} // namespace skerrow
