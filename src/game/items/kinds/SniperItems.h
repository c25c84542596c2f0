#pragma once

#include "game/items/ShipItem.h"

// Items that shoot without an arc: fast straight bullets, things sent straight ahead, and hits with no shot at all.
namespace skerrow {

class Projectile_Single;

/// Fires fast straight bullets at the first target in range; each hit also splashes with a falloff and a push.
class Item_Sniper : public ShipItem {
    REFLECTED(Item_Sniper);

public:
    static constexpr int MaxColliders = 30;
    /// The bullet starts at this share of the gun's height.
    static constexpr float LaunchHeightShare = 0.8f;

    /// The bullet flies on after a hit.
    bool MultipleHits = true;
    float BulletSpeed = 15;
    int NumProjectilesToFire = 1;
    /// Game seconds after each bullet of a firing.
    float TimeBetweenFire = 0;
    Ref<IDamageable> Target;
    /// The instance ids that the current splash has hurt.
    std::vector<ObjectId> HitEnts;

    bool GetTargets() override;
    void Fire() override;
    /// One bullet along the origin's facing; the sniper ability's shot.
    void FireFromTransform(const SceneObject& origin);

protected:
    Routine Volley();
    void FireProjectile();
    void OnBulletHit(Projectile& bullet, Vec3 position, int damage, IDamageable* hitEnt);

private:
    /// Armed, still and placed, ready to be launched.
    Ref<Projectile_Single> LoadBullet(Vec3 position);
    void Launch(Projectile_Single& bullet, float lifetime);
};

/// Sends bullet-like things straight ahead of the ship without a target; fired only through its kinds.
class Item_Sniper_Manual : public ShipItem {
    REFLECTED(Item_Sniper_Manual);

public:
    /// Seconds each one lives.
    static constexpr float Lifetime = 4;

    bool MultipleHits = true;
    float BulletSpeed = 15;

    virtual Quat CalculateRotation() const;
    /// At the end of its life.
    virtual void OnStashed(Projectile_Single&) {}
    virtual void SniperWeapon_OnProjectileHit(Projectile& bullet, Vec3 position, int damage, IDamageable* hitEnt);
    Ref<Projectile_Single> FireProjectile();
};

/// A ghost ship sails ahead, and the fires it carries burn what it passes.
class Item_GhostShip : public Item_Sniper_Manual {
    REFLECTED(Item_GhostShip);

public:
    void Fire() override;
};

/// A stream of small burning boats that explode where they strike, or when their time is up.
class Item_Kamikaze : public Item_Sniper_Manual {
    REFLECTED(Item_Kamikaze);

public:
    /// The boats head for a point this far ahead, scattered over this radius.
    static constexpr float AimAhead = 5;
    static constexpr float Scatter = 2.5f;

    int NumToSpawn = 10;
    float DelayBetweenSpawns = 0.25f;

    void Fire() override;
    Quat CalculateRotation() const override;
    void OnStashed(Projectile_Single& boat) override;
    void SniperWeapon_OnProjectileHit(Projectile& bullet, Vec3 position, int damage, IDamageable* hitEnt) override;
    std::string GetItemStatsForCard() const override;

private:
    Routine Launch();
};

/// Hurts its target at once, with no shot.
class Item_InstantHit : public ShipItem {
    REFLECTED(Item_InstantHit);

public:
    std::shared_ptr<TargetInfoData> TargetInfo;

    bool GetTargets() override;
    void Fire() override;
};

} // namespace skerrow
