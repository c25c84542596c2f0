#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/TimedActions.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"
#include "game/weapons/IWeapon.h"

namespace skerrow {

class Body;
class SphereCollider;

/// A bomb that lies in place once lit and goes off when a target of the other side touches it.
// PENDING: the thrown bomb's arming, fuse particles, lifetime and target circle.
class Bomb : public Component, public IWeapon {
    REFLECTED(Bomb);

public:
    E_POOL_VFX OnExplosionVFX = E_POOL_VFX::EXPLOSION_DARK1;
    E_GAME_SFX OnExplosionSFX = E_GAME_SFX::EXPLOSION_BLAST_ROCK;
    float ExplosionRadius = 1;
    int Damage = 0;
    LayerMask TargetLayers;
    Ref<Body> RigidbodyComponent;
    Ref<SphereCollider> ProximityTrigger;

    bool HasFired() const override { return Fired; }
    /// Lights a bomb that is already in place: its contact collider comes half a second later.
    virtual void ProximityIgnite(float proximityRadius, int damage, LayerMask targetLayers, bool showTargetCircle);
    virtual void ActivateCollider();
    virtual void Explode();

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

    void RemoveContactCollider();

private:
    void Touch(const SceneObject& other);

    bool Fired = false;
};

} // namespace skerrow
