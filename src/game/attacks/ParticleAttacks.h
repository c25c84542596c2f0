#pragma once

#include "game/attacks/AIBehavior_Attack.h"

// Attacks that fire bursts from a pooled particle weapon.
namespace skerrow {

class Projectile_Particle;

/// The layers that a weapon fired at this target should strike: its side, or the enemy's when there is none.
LayerMask SideOf(const IDamageable* target);
/// The unit's weapon point of that index.
SceneObject& MuzzleOf(const IBrinkoAI& unit, int index);
void MountOnMuzzle(Projectile_Particle& weapon, const IBrinkoAI& unit, int index);

/// A spray from the muzzle: shot, darts, flames.
class AIAttackBehavior_Particle : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_Particle);

public:
    /// Aims at the target, and otherwise the way the muzzle points.
    bool ShouldLookAt = true;
    /// The spray moves and turns with the muzzle.
    bool ShouldParent = false;
    /// In each of CycleCount bursts.
    IntRange ParticleCount{5, 10};
    int CycleCount = 2;
    FloatRange TimeBetweenShots{0.01f, 0.25f};
    float PushForce = 0;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    /// From the first muzzle, for a caller that keeps hold of the weapon and returns it.
    Ref<Projectile_Particle> Attack(IBrinkoAI& unit, IDamageable* target);

protected:
    virtual void ApplyParticleProperties(int index, IBrinkoAI& unit, IDamageable* target, Projectile_Particle& weapon);

    Ref<Projectile_Particle> TakeWeapon(const IBrinkoAI& unit) const;
    /// Hands over the hit effects, the harm, the side to strike and a freshly drawn burst.
    void Arm(Projectile_Particle& weapon, LayerMask side) const;
    void Flash(IBrinkoAI& unit, const Projectile_Particle& weapon) const;
};

/// The base of sprays that do something more where a particle ends.
class AIAttackBehavior_Particle_Advanced : public AIAttackBehavior_Particle {
    REFLECTED(AIAttackBehavior_Particle_Advanced);

protected:
    void ApplyParticleProperties(int index, IBrinkoAI& unit, IDamageable* target, Projectile_Particle& weapon) override;
    /// In the water.
    virtual void ParticleWeapon_OnParticleEnteredTrigger(int /*layer*/, Vec3 /*position*/) {}
    /// On a hull.
    virtual void ParticleWeapon_OnParticleEnteredCollider(int /*layer*/, Vec3 /*position*/) {}

    void ListenTo(Projectile_Particle& weapon);
};

/// Leaves a puddle wherever a particle falls in the sea.
class AIAttackBehavior_Particle_AcidSpit : public AIAttackBehavior_Particle_Advanced {
    REFLECTED(AIAttackBehavior_Particle_AcidSpit);

public:
    E_POOL_WEAPON WeaponToSpawn = E_POOL_WEAPON::ACID_SPILL;
    float Lifetime = 10;

protected:
    void ParticleWeapon_OnParticleEnteredTrigger(int layer, Vec3 position) override;
};

/// Each particle bursts where it ends, with the radius and damage of the SPLASH status entry.
class AIAttackBehavior_Particle_SplashDamage : public AIAttackBehavior_Particle_Advanced {
    REFLECTED(AIAttackBehavior_Particle_SplashDamage);

protected:
    void ParticleWeapon_OnParticleEnteredTrigger(int layer, Vec3 position) override;
    void ParticleWeapon_OnParticleEnteredCollider(int layer, Vec3 position) override;

private:
    bool Blast(int layer, Vec3 position) const;
};

/// A stronghold's barrage, which the player drags over the enemy.
class AIAttackBehavior_Particle_Volley : public AIAttackBehavior_Particle_SplashDamage {
    REFLECTED(AIAttackBehavior_Particle_Volley);

public:
    float Lifetime = 10;

protected:
    void ApplyParticleProperties(int index, IBrinkoAI& unit, IDamageable* target, Projectile_Particle& weapon) override;
};

/// Fires every gun of a many-barrelled weapon from the turret.
class AIAttackBehavior_BulletHell_Particle : public AIAttackBehavior_Particle {
    REFLECTED(AIAttackBehavior_BulletHell_Particle);

protected:
    void ApplyParticleProperties(int index, IBrinkoAI& unit, IDamageable* target, Projectile_Particle& weapon) override;
};

/// A wave that rolls the way the unit faces.
class AIAttackBehavior_Tsunami_Particle : public AIAttackBehavior_Particle {
    REFLECTED(AIAttackBehavior_Tsunami_Particle);

public:
    using AIAttackBehavior_Particle::Attack;
    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

/// A discharge that stays on the muzzle.
class AIAttackBehavior_TeslaCoil : public AIAttackBehavior_Particle {
    REFLECTED(AIAttackBehavior_TeslaCoil);

protected:
    void ApplyParticleProperties(int index, IBrinkoAI& unit, IDamageable* target, Projectile_Particle& weapon) override;
};

} // namespace skerrow
