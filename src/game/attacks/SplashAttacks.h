#pragma once

#include "game/attacks/LaunchProjectile.h"

// Arcing shots that also blast the water about where they land.
namespace skerrow {

/// Damages everything of the struck side about the landing point, less towards the edge, and pushes it away.
class AIAttackBehavior_LaunchAOEProjectile : public AIAttackBehavior_LaunchProjectile {
    REFLECTED(AIAttackBehavior_LaunchAOEProjectile);

public:
    static constexpr int MostInBlast = 20;

    float ForceStrength = 3;
    /// 0 or less: no blast.
    float AreaOfEffectRange = 1;
    /// The share of the damage at the edge, then at the middle.
    FloatRange AOEDamagePercentage{0.25f, 1};

    /// The blast's damage at that distance from its middle.
    float BlastAt(float distance, int damage) const;

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
    virtual void CalculateSplashDamage(Projectile& projectile, int damage, IDamageable* hitEnt, IDamageable& dam);

    /// The side that the blast hurts, and a fresh damage when the shot struck nobody.
    LayerMask BlastSide(const Projectile& projectile, int& damage, const IDamageable* hitEnt) const;
    void Push(IDamageable& dam, Vec3 from, bool flat) const;

    /// Those already damaged by the blast under way.
    std::vector<ObjectId> HitEnts;
};

/// Throws a ring of mines about the target, and blasts the unit that one catches once more.
class AIAttackBehavior_LaunchMine : public AIAttackBehavior_LaunchAOEProjectile {
    REFLECTED(AIAttackBehavior_LaunchMine);

public:
    /// Of the ring about the target.
    float CenterRadius = 2;
    /// The most that a mine lands off its place, on each axis.
    float BombFinalOffset = 0.25f;
    int NumMines = 6;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    /// Where mine i of the ring should land, before its random shift.
    Vec3 RingPoint(Vec3 centre, int i) const;
    /// The same, on the water and shifted by a random amount along the diagonal.
    Vec3 LandingPoint(Vec3 centre, int i) const;

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
};

/// The dwarf mech's giant ball: its blast spares nobody, the struck one included.
class AIAttackBehavior_SteelBall : public AIAttackBehavior_LaunchAOEProjectile {
    REFLECTED(AIAttackBehavior_SteelBall);

public:
    bool HasShownNotify = false;

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
    void CalculateSplashDamage(Projectile& projectile, int damage, IDamageable* hitEnt, IDamageable& dam) override;
};

} // namespace skerrow
