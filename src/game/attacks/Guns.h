#pragma once

#include "game/attacks/AIBehavior_Attack.h"

// Guns that stay on the unit's muzzle while they fire.
namespace skerrow {

class AIBehavior_Movement;
class Projectile_Particle;

/// A spread of pellets in a few bursts, kept pointed at the target.
class AIAttackBehavior_Shotgun : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_Shotgun);

public:
    /// In each of CycleCount bursts.
    IntRange ParticleCount{5, 10};
    int CycleCount = 2;
    FloatRange TimeBetweenShots{0.01f, 0.25f};
    float PushForce = 0;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

protected:
    /// Takes the gun, mounts it on the muzzle and hands it the harm; empty when the pool has none.
    Ref<Projectile_Particle> Load(int index, IBrinkoAI& unit) const;
};

/// The final boss's spread gun, which its animation aims at one point after another.
class AIAttackBehavior_FinalBossShotgun : public AIAttackBehavior_Shotgun {
    REFLECTED(AIAttackBehavior_FinalBossShotgun);

public:
    /// One pellet at each point, in order.
    void AttackTargets(int index, std::vector<Vec3> targets, IBrinkoAI& unit);

private:
    Routine FireAtPoints(Ref<Projectile_Particle> gun, std::vector<Vec3> targets);
};

/// A long stream of single bullets at one target.
class AIAttackBehavior_MachineGun : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_MachineGun);

public:
    /// The gun keeps turning towards the target.
    bool ShouldLookAt = true;
    int ParticleCount = 10;
    float TimeBetweenShots = 0.25f;
    /// Only the first impact makes a sound.
    bool PlayImpactSoundOnce = false;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    /// At the unit's own attack target.
    void FireWeapon(int index, IBrinkoAI& unit);
    void FireWeapon(int index, IBrinkoAI& unit, IDamageable& target);

private:
    void Fire(int index, IBrinkoAI& unit, IDamageable& target, bool resetAim);
};

/// The snake's lightning: it changes its way of moving, fires a stream, and takes its own movement back.
class AIAttackBehavior_LightningSpiral : public AIAttackBehavior_MachineGun {
    REFLECTED(AIAttackBehavior_LightningSpiral);

public:
    Ref<AIBehavior_Movement> NewMovementBehavior;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

private:
    Routine Discharge(int index, Ref<IBrinkoAI> unit);
};

/// Several barrels on one weapon, all firing along the muzzle.
class AIAttackBehavior_MultiMachineGun : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_MultiMachineGun);

public:
    int ParticleCount = 10;
    float TimeBetweenShots = 0.25f;
    bool PlayImpactSoundOnce = false;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

} // namespace skerrow
