#pragma once

#include "game/attacks/AIBehavior_Attack.h"

// Attacks whose bodies steer themselves after their targets once they have left.
namespace skerrow {

class Projectile_Boomerang;
class Projectile_TechMissile;

/// Throws a blade that chases one target and may strike it more than once.
class AIAttackBehavior_Boomerang : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_Boomerang);

public:
    static constexpr float FirstThrowSeconds = 2;

    E_POOL_SPATIAL_SOUND SpacialSound = E_POOL_SPATIAL_SOUND::NONE;
    float MoveSpeed = 3;
    float RotationSpeed = 3;
    Vec3 WeaponScale{1};

    /// Every timer of the unit starts at two seconds, whatever the cooldowns.
    void Initialize(IBrinkoAI& unit) override;
    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

protected:
    virtual void SetBoomerangScale(Projectile_Boomerang& boomerang) const;
};

/// The necromancer's throw, whose glow grows with the blade.
class AIAttackBehaviour_Necromancer : public AIAttackBehavior_Boomerang {
    REFLECTED(AIAttackBehaviour_Necromancer);

protected:
    void SetBoomerangScale(Projectile_Boomerang& boomerang) const override;
};

/// Sweeps a radar disc about the unit, then sends weaving missiles at everyone it touched, one after the other.
class AIAttackBehavior_MissileLauncher : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_MissileLauncher);

public:
    E_GAME_SFX RadarSound = E_GAME_SFX::NONE;
    /// Put on each unit that the radar touches.
    E_POOL_VFX SelectedEntityVFX = E_POOL_VFX::NONE;
    E_GAME_SFX SelectedEntitySFX = E_GAME_SFX::NONE;
    float RadarRadius = 3.5f;
    float RocketSize = 1;
    /// A target.
    int MissileCount = 3;
    /// Before each missile.
    float SpawnDelay = 0.5f;
    FloatRange TurnSpeed{3, 5};
    /// Before the target's own speed is added.
    FloatRange MoveSpeed{2, 5};
    FloatRange VerticalFrequency{0.25f, 1};
    FloatRange VerticalOffset{0.25f, 1};
    FloatRange LateralFrequency{0.25f, 1};
    FloatRange LateralOffset{0.25f, 1};
    /// For the missile's last approach.
    float DistanceCheck = 1.45f;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    /// +1 or -1, even odds.
    static float GetRandomDirection();

private:
    Routine Sweep(Ref<IBrinkoAI> unit, int index);
    Routine Salvo(Ref<IBrinkoAI> unit, Ref<IDamageable> target, int index);
    void Launch(Projectile_TechMissile& missile, IBrinkoAI& unit, IDamageable& target, int index) const;
};

} // namespace skerrow
