#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

class Projectile_Smart;

/// The ship's ordinary gun: it lobs one projectile at one of the ship's targets, and leaves the others to the other
/// guns. Abilities, items and bosses also use an asset of this kind to describe what they throw.
class Item_BasicProjectile : public ShipItem {
    REFLECTED(Item_BasicProjectile);

public:
    /// Whether the launch effect follows the ship, and the hit effect the unit that was hit.
    bool ParticleFollowOnFire = true;
    bool ParticleFollowOnHit = true;
    /// Without it, the height at which the shot starts stands in for the arc's.
    bool ShouldArc = true;
    /// Only ships are followed.
    bool ShouldFollowTarget = false;
    bool RotateToPath = false;
    bool RotateToTarget = false;
    /// From the nearest shot to the furthest.
    FloatRange TravelTimeRange{0.5f, 1};
    FloatRange HeightRange{0.15f, 1};
    /// Raises every fixed aim point.
    float TargetHeightOffset = 0;
    /// 1 is no scatter.
    float Accuracy = 0.65f;

    /// Raised by the next hit of any of this item's projectiles, with the unit (or null) and the place, then cleared.
    Event<IDamageable*, Vec3> OnHit;

    void OnItemBegin(int idx) override;
    bool GetTargets() override;
    void Fire() override;

    // For other callers. The flag makes a shot that hits nothing leave its status effects where it ends.
    virtual void FireToPosition(const SceneObject& startTransform, Vec3 targetPos, bool applyStatusEffectsOnDeath);
    /// These two fire a copy of the template instead of a pooled projectile, and nothing when it is missing.
    virtual void FireToPosition(const Projectile_Smart* templateProjectile, Vec3 startPos, Vec3 targetPos,
                                bool applyStatusEffectsOnDeath);
    virtual Ref<Projectile_Smart> FireToPosition(const Projectile_Smart* templateProjectile,
                                                 const SceneObject& startTransform, Vec3 targetPos,
                                                 bool applyStatusEffectsOnDeath);
    /// Flies along the projectile's own height curve.
    virtual void FireToPosition(Vec3 startPos, Vec3 targetPos, bool applyStatusEffectsOnDeath);
    virtual void FireToTarget(Vec3 startPos, IDamageable* target, bool applyStatusEffectsOnDeath);

    // All four weigh a squared distance against a plain range end, so they reach their maximum early.
    float CalculateTravelTime() const;
    float CalculateTravelTimeByDistance(Vec3 start, Vec3 target) const;
    float CalculateHeight() const;
    float CalculateHeightByDistance(Vec3 start, Vec3 target) const;

protected:
    /// The shape of one flight.
    struct Arc {
        float Height;
        float Time;
    };

    virtual void SpawnProjectile();
    /// Launches it at TargetInfo, or returns it to its pool when there is nothing to shoot.
    virtual void ApplyProjectileProperties(Projectile_Smart& projectile);
    /// The projectile has dealt its damage already. There is no unit for the water, a prop or a spent flight.
    virtual void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt);

    bool HasLivingTarget() const;
    /// Puts the projectile at the ship's gun, armed, active and facing the target, and gives the arc for it to fly.
    Arc LoadGun(Projectile_Smart& projectile, IDamageable& target);
    /// Where the target will be after that many seconds.
    static Vec3 LeadTarget(const IDamageable& target, float time);
    Vec3 Raised(Vec3 aim) const { return aim + Axis::Up * TargetHeightOffset; }

    std::shared_ptr<TargetInfoData> TargetInfo;
    bool WillFollowTarget = true;
    bool IsTargetingTowersOnly = false;

    /// Puts the projectile at the start, armed, active and facing the target, and gives the arc for it to fly there.
    Arc Prepare(Projectile_Smart& projectile, Vec3 start, Quat flashRotation, Vec3 target,
                bool applyStatusEffectsOnDeath);

private:
    Ref<Projectile_Smart> TakeProjectile() const;
    void Arm(Projectile_Smart& projectile, int layer, bool particleFollow);
    void LobAt(Projectile_Smart& projectile, Vec3 start, Vec3 target, Arc arc) const;
    Ref<Projectile_Smart> FireCopy(const Projectile_Smart* original, Vec3 start, Vec3 target,
                                   bool applyStatusEffectsOnDeath);
};

} // namespace skerrow
