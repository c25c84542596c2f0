#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

class Item_BasicProjectile;
class Projectile_TechMissile;
class VerrinSmartProjectile;

/// Fires a shell that climbs, chases the nearest target for a while and then dives onto it.
class Item_Homing : public ShipItem {
    REFLECTED(Item_Homing);

public:
    // Also how the gun's own homing shells fly.
    static constexpr float DefaultSpeed = 1;
    static constexpr float DefaultTimeFactor = 0.5f;
    static constexpr float DefaultStopHoming = 0.5f;
    static constexpr float DefaultRotationSpeed = 1;

    bool RotateToPath = false;
    float ProjectileSpeed = DefaultSpeed;
    float ProjectileTimeFactor = DefaultTimeFactor;
    float ProjectileHeight = 1;
    /// The share of the chase after which it stops turning.
    float StopHoming = DefaultStopHoming;
    float RotationSpeed = DefaultRotationSpeed;
    Ref<IDamageable> Target;

    bool GetTargets() override { return ChooseNearestTarget(Target); }
    void Fire() override;
};

/// Places a homing shell over the gun, which sets off after the target with the homing shell's defaults.
class Item_HomingProjectile : public ShipItem {
    REFLECTED(Item_HomingProjectile);

public:
    float ProjectileHeight = 1;
    Ref<IDamageable> Target;

    bool GetTargets() override { return ChooseNearestTarget(Target); }
    void Fire() override;
};

/// A long gun: a flat, far shot whose ball bursts where it lands, hurting whatever lies right beside it.
class Item_LongRangeBullet : public ShipItem {
    REFLECTED(Item_LongRangeBullet);

public:
    Ref<IDamageable> Target;

    bool GetTargets() override { return ChooseNearestTarget(Target); }
    void Fire() override;
    void OnBulletHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt);
};

/// A rack of three rockets that arc onto one target, one after another. The rockets are the item's own, and go back
/// when it is unequipped.
class Item_Missle : public ShipItem {
    REFLECTED(Item_Missle);

public:
    std::vector<Ref<VerrinSmartProjectile>> Missles;
    Ref<IDamageable> Target;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    bool GetTargets() override { return ChooseNearestTarget(Target); }
    void Fire() override;
    void OnMissleHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt);

private:
    Routine FireMissleCallback();
    void PutAwayMissiles();

    bool VolleyUnderWay = false;
    bool HasEnded = false;
};

/// A volley of weaving rockets at one target.
class Item_TechMissile : public ShipItem {
    REFLECTED(Item_TechMissile);

public:
    int MissileCount = 3;
    float SpawnDelay = 0.5f;
    FloatRange TurnSpeed{3, 5};
    FloatRange MoveSpeed{2, 5};
    FloatRange VerticalFrequency{0.25f, 1};
    FloatRange VerticalOffset{0.25f, 1};
    FloatRange LateralFrequency{0.25f, 1};
    FloatRange LateralOffset{0.25f, 1};
    float DistanceCheck = 5;
    Ref<IDamageable> Target;
    /// The current volley.
    std::vector<Ref<Projectile_TechMissile>> Missiles;

    bool GetTargets() override { return ChooseNearestTarget(Target); }
    void Fire() override;
    /// A volley at a given unit, from the player's ship, which holds back while the game is paused.
    Routine FireToTarget(Ref<IDamageable> target);
    static float GetRandomDirection();

private:
    Routine FireCallback();
    /// One volley; it ends early when its ship has gone.
    Routine Volley(Ref<IShip> ship, Ref<IDamageable> target, bool holdWhilePaused);
    void Launch(Projectile_TechMissile& missile, IShip& ship, IDamageable* target);

    /// Volleys begun, so that one that a later volley has replaced leaves the list alone.
    int Volleys = 0;
};

/// A rocket battery: a radar sweeps round the ship, and every unit it touches gets a volley of its own.
class Item_MissileLauncher : public ShipItem {
    REFLECTED(Item_MissileLauncher);

public:
    /// Written to at every firing, so one for each launcher.
    Ref<Item_TechMissile> MissileToFire;
    E_GAME_SFX RadarSound = E_GAME_SFX::NONE;
    E_POOL_VFX SelectedEntityVFX = E_POOL_VFX::NONE;
    E_GAME_SFX SelectedEntitySFX = E_GAME_SFX::NONE;

    void Fire() override;

private:
    Routine DoRadarSweep(Ref<IShip> ship);
};

} // namespace skerrow
