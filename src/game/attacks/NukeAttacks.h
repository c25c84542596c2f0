#pragma once

#include "engine/base/Curve.h"
#include "game/attacks/AIBehavior_Attack.h"

// Bombs called down from the sky on marked circles.
namespace skerrow {

class Projectile_Dumb;
class WorldDraggable;

/// Marks circles about the unit with a countdown and drops a bomb on the three nearest the player.
class AIAttackBehavior_Nuke : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_Nuke);

public:
    static constexpr int MostStruck = 3;

    /// Circles placed each attack.
    int NumNukes = 1;
    /// Of the ring of circles about the unit.
    float NukeSpawnRadius = 4;
    /// Between two countdowns.
    FloatRange NukeSpawnDelay{0.25f, 1};
    /// Seconds that a bomb falls.
    float DetonationTime = 1;
    float StartHeight = 6;
    float DetonationHeight = 1;
    float TargetCirlceHeight = 0.1f;
    /// The circle shows twice this across.
    float AreaOfEffectRange = 1;
    /// The damage by the distance from the middle, as a share of the radius.
    Curve AOEDamageCurve;
    // The explosion's place, turn (in degrees) and size.
    float HeightOffset = -0.3f;
    Vec3 RotationOffset{-90, 0, 0};
    Vec3 ScaleOffset{0.5f};

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    /// The damage at that flat distance from a blast's middle.
    int BlastDamage(float distance) const;

protected:
    /// The side that the blast hurts.
    virtual LayerMask Layer() const;
    virtual Routine ProcessNukeFall(Vec3 start, Vec3 end, Ref<Projectile_Dumb> bomb);
    Routine LaunchNuke(Vec3 startPosition);

private:
    Routine Strike(Vec3 centre);
    Routine CountDown(Ref<SceneObject> circle);
    void Explode(Vec3 centre) const;
    void Blast(Vec3 centre) const;
};

/// The stronghold's bomb, which falls on a marker that the player drags over the enemy.
class AIAttackBehavior_StrongholdNuke : public AIAttackBehavior_Nuke {
    REFLECTED(AIAttackBehavior_StrongholdNuke);

public:
    /// The marker of the latest strike.
    Ref<WorldDraggable> Draggable;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

protected:
    LayerMask Layer() const override;
    Routine ProcessNukeFall(Vec3 start, Vec3 end, Ref<Projectile_Dumb> bomb) override;
};

} // namespace skerrow
