#pragma once

#include "game/attacks/AIBehavior_Attack.h"

namespace skerrow {

class Projectile;
class Projectile_Smart;

/// Lobs shots from the muzzle: homing on a ship, or else at the point where the target will be.
class AIAttackBehavior_LaunchProjectile : public AIBehavior_Attack {
    REFLECTED(AIAttackBehavior_LaunchProjectile);

public:
    /// The muzzle flash moves with the unit.
    bool PartidleFollowOnFire = true;
    bool ParticleFollowOnHit = true;
    bool ApplyStatusEffectsOnDeath = false;
    bool ShouldFollowTarget = true;
    bool RotateToPath = false;
    // From near to far.
    FloatRange TravelTimeRange{0.5f, 1};
    FloatRange HeightRange{0.5f, 1};
    float Accuracy = 1;
    int NumProjectiles = 1;
    /// In a salvo, the first shot waits too.
    float DelayBetweenProjectiles = 0.5f;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
    void FireToPosition(int index, Vec3 targetPosition, IBrinkoAI& unit);
    /// Enemies aim worse at a weakened target.
    float CalculateAccuracy(const IBrinkoAI* unit, const IDamageable* target) const;

protected:
    /// A flight at a target, as planned when the attack is made.
    struct Flight {
        float TravelTime;
        /// A unit that is no ship has none: its shots keep to the height they start at.
        std::optional<float> Height;
        bool IsMirrored;
        bool IsHoming;
        Vec3 AimPoint;
    };

    virtual void ApplyProjectileProperties(Projectile_Smart&, IBrinkoAI&) {}
    virtual void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt);

    float CalculateTravelTime(float distance) const;
    float CalculateHeight(float distance) const;
    // These two measure by the squared distance.
    float CalculateTravelTimeByDistance(Vec3 startPos, Vec3 targetPosition) const;
    float CalculateHeightByDistance(Vec3 startPos, Vec3 targetPosition) const;

    Ref<Projectile_Smart> TakeProjectile() const;
    /// Arms the shot and activates it at the muzzle, with a flash towards the aim point or along `flashDirection`.
    /// False, with the shot returned, when the unit cannot fire.
    bool Load(Projectile_Smart& shot, int index, IBrinkoAI& unit, Vec3 aim, std::optional<Vec3> flashDirection = {});
    Flight PlanFlight(const IBrinkoAI& unit, const IDamageable& target) const;
    static void Release(Projectile_Smart& shot, const Flight& flight, IDamageable* target, float accuracy);

private:
    void LaunchProjectile(int index, IBrinkoAI& unit, IDamageable& target);
    void LaunchIfStillWanted(int index, Ref<IBrinkoAI> unit, Ref<IDamageable> target);
    void PlaceAtMuzzle(SceneObject& shot, Vec3 muzzle, const IBrinkoAI& unit, Vec3 aim) const;
};

/// Holds its shot at the muzzle for a while before letting it fly.
class AIAttackBehavior_LaunchProjectileDelayed : public AIAttackBehavior_LaunchProjectile {
    REFLECTED(AIAttackBehavior_LaunchProjectileDelayed);

public:
    float FireDelay = 0;

    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;

private:
    Routine HoldAndRelease(Ref<Projectile_Smart> shot, Ref<SceneObject> muzzle, Ref<IDamageable> target, Flight flight);
};

/// Throws repairs to an ally. Give it TargetType HEAL and a ProjectileSmart_SameLayer.
class AIAttackBehavior_LaunchProjectile_Heal : public AIAttackBehavior_LaunchProjectile {
    REFLECTED(AIAttackBehavior_LaunchProjectile_Heal);

public:
    static constexpr int NUM_HEAL_STEPS = 10;

    int HealAmount = 1;

protected:
    void ApplyProjectileProperties(Projectile_Smart& projectile, IBrinkoAI& unit) override;
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
    bool CanProcessAttack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

/// Always homes, on an arc of random height and length.
class AIAttackBehavior_Bomb : public AIAttackBehavior_LaunchProjectile {
    REFLECTED(AIAttackBehavior_Bomb);

public:
    void Attack(int index, IBrinkoAI& unit, IDamageable* target) override;
};

} // namespace skerrow
