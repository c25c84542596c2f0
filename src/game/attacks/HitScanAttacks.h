#pragma once

#include "game/attacks/AIBehavior_Attack.h"
#include "game/weapons/beams/Raycast.h"

// Attacks that hit at once or along a line instead of lobbing a body.
namespace skerrow {

/// A burst of hits straight on the unit's attack target.
class AIAttackBehavior_InstantHit : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_InstantHit);

public:
    int NumAttacks = 10;
    float TimeBetweenAttacks = 0.25f;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

private:
    Routine Burst(int index, Ref<IBrinkoAI> unit);
    void Strike(int index, IBrinkoAI& unit, IDamageable& target) const;
};

/// A fast straight bullet, aimed where the target will be when it arrives.
class AIAttackBehavior_Sniper : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_Sniper);

public:
    /// The bullet starts this far above the muzzle.
    float HeightOffset = 0;
    /// Units a second.
    float BulletSpeed = 15;
    /// The bullet passes through and may hit several.
    bool CanHitMultipleTargets = false;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    /// Where a bullet from the muzzle should be aimed to meet the target.
    Vec3 LeadAimPoint(Vec3 muzzle, const IDamageable& target) const;
};

/// A ray that hits everything along it for a while.
class AIAttackBehavior_LaunchRaycast : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_LaunchRaycast);

public:
    RaycastInfo RaycastConfig;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    /// A ray that does not turn freely is launched only when the muzzle faces its aim point.
    bool IsFacingAimPoint(const SceneObject& muzzle, Vec3 aim) const;
};

/// A beam that jumps from its target to others near it, weaker at each jump.
class AIAttackBehavior_LaunchBeam : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_LaunchBeam);

public:
    /// Seconds to reach a target.
    float MoveTime = 1;
    /// Seconds on a target.
    float StayTime = 0.5f;
    /// How fast the beam's texture runs.
    Vec2 Offset{0, 0.125f};
    int MaxNumTargets = 3;
    float MaxChainDistance = 3;
    float DamageFactorReduction = 0.25f;
    float LineWidthReduction = 0.25f;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    /// A ship fires from the flank that faces the target, a tower from its side towards it.
    static Vec3 BeamOrigin(const IBrinkoAI& unit, const IDamageable& target);
};

/// A charged line from the muzzle.
class AIAttackBehavior_ChargedBeam : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_ChargedBeam);

public:
    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

} // namespace skerrow
