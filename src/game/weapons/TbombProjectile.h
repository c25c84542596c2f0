#pragma once

#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

class Projectile_Particle;

/// A spinning T-shaped bomb that, on striking a hull, bursts into shards of fire and leaves a moment of flame
/// behind that burns everything but the hull it struck.
class TbombProjectile : public Projectile_Smart {
    REFLECTED(TbombProjectile);

public:
    /// Found among its children when left empty.
    std::vector<Ref<Projectile_Particle>> DamageParticles;
    /// Holds the burst, hidden until the impact.
    Ref<SceneObject> ParticleParent;
    Ref<SceneObject> TbombMesh;
    Ref<Projectile_Smart> fireProjectile;
    Ref<Collider> fireCollider;
    float spinSpeed = 1;
    bool canSpinTbomb = true;
    /// Degrees a second at a spin speed of 1.
    Vec3 spinDir{0, 15, 0};

    void ThrowHitEvent(IDamageable* hitEnt) override;
    void DoDestroy() override;
    /// Waits for the burst to play out.
    void StashProjectile() override;
    /// The bursts take these; the bomb keeps its own.
    void SetVFX(E_POOL_VFX inAir, E_POOL_VFX onHit, E_POOL_VFX onSplash, E_POOL_VFX onLaunch) override;
    void SetSFX(E_GAME_SFX launch, E_GAME_SFX hit, E_DEDICATED_GAME_SFX splash) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    const std::vector<Ref<Projectile_Particle>>& Bursts();
    void Burst(IDamageable& struck);
    void Smother();
    void SparePreyOfFlame(bool spare);

    Ref<IDamageable> initialHitEnt;
};

} // namespace skerrow
