#pragma once

#include "engine/base/Curve.h"
#include "game/attacks/AIBehavior_Attack.h"

// Attacks that hurt what is close to the unit rather than shooting at it.
namespace skerrow {

class Projectile_Saw;
class WheelOfDeath;

/// The unit leaps over its target along a height curve, striking whatever it passes over, and lands as far beyond.
class AIAttackBehavior_FollowCurve : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_FollowCurve);

public:
    /// The unit's height over the leap; its last key ends it.
    Curve MovementCurve;
    E_GAME_SFX OnFollowSFX = E_GAME_SFX::NONE;
    /// From 0 to 1.
    float ChanceToPlayFollowSFX = 1;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

private:
    Routine Leap(Ref<IBrinkoAI> unit, Vec3 start, Vec3 end);
    void StrikeBelow(IBrinkoAI& unit, std::vector<ObjectId>& struck) const;
};

/// A blast about the unit that shoves its enemies away.
class AIAttackBehavior_ForcePush : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_ForcePush);

public:
    float Radius = 3;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

/// Sends the unit's spiked wheel up and after the player; it comes home by itself.
class AIAttackBehavior_WheelOfDeath : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_WheelOfDeath);

public:
    float MoveTime = 1;
    float Height = 2;
    float StayTime = 3;
    float FireDelay = 0.5f;
    float ChaseSpeed = 3;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

private:
    Routine Launch(Ref<WheelOfDeath> wheel, Vec3 end);
};

/// Two blades spinning either way on the bow.
class AIAttackBehavior_Saw : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_Saw);

public:
    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    /// Always on the first muzzle, at that height above it; empty when the pool has none.
    Ref<Projectile_Saw> CreateSawBlade(IBrinkoAI& unit, float height, int direction);
};

/// Throws a trap into the unit's wake.
class AIAttackBehavior_SteelTrap : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_SteelTrap);

public:
    float TravelTime = 0.5f;
    /// Behind the unit.
    float ThrowDistance = 0.5f;
    float Height = 0.5f;
    /// Seconds it lies armed.
    float Lifetime = 5;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

/// A plain blow at the target.
class AIAttackBehavior_Melee : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_Melee);

public:
    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

} // namespace skerrow
