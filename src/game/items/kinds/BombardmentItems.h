#pragma once

#include "game/core/data/Ranges.h"
#include "game/items/ShipItem.h"

// Items that strike an area rather than fire one shot at one target. Their sequences run on the game manager.
namespace skerrow {

class CrosshairTimer;
class Item_BasicProjectile;
class Projectile_Follow;
class Ship;
class StormCloudController;

/// A circle that rides with the ship counts down, and then a barrage falls where the ship has got to.
class Item_Artillery : public ShipItem {
    REFLECTED(Item_Artillery);

public:
    float ArtilleryStartHeight = 7;
    /// Scale of the circle.
    float AreaOfEffectRange = 1;
    int TimeToFire = 3;
    /// The barrage being set up; each strike takes its own, which returns to its pool by itself.
    Ref<Projectile_Particle> ArtilleryWeapon;
    Ref<CrosshairTimer> TargetCircle;
    float TargetCircleHeight = 0.1f;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;
    void Fire() override;

protected:
    Routine StartCountDown();
    void OnItemFire(CrosshairTimer& timer);

private:
    Ref<Projectile_Particle> TakeBarrage() const;
};

/// Marks a ring of points about the ship and lobs one shell onto each.
class Item_MortarBarrage : public ShipItem {
    REFLECTED(Item_MortarBarrage);

public:
    float BarrageStartDelay = 0.5f;
    // Both counted from the end of BarrageStartDelay.
    float CircleSpawnDelay = 0.5f;
    float MortarBarrageDelay = 0.1f;
    float TimeBetweenMortars = 0.1f;
    float CircleStashDelay = 1;
    /// A shell item of the barrage's own, which the barrage writes into.
    Ref<Item_BasicProjectile> MortarProjectie;
    int NumMortarsToSpawn = 20;
    /// For the odd circles, and for the even ones (the first among them).
    FloatRange InnerRadiusSpawn{1, 2};
    FloatRange OutterRadiusSpawn{3, 4};
    /// Of the latest barrage, in the order they were placed.
    std::vector<Ref<SceneObject>> TargetCirlces;
    float CircleRadius = 1.25f;

    std::string GetItemStatsForCard() const override;
    void Fire() override;

    /// Where a barrage's circles stand, about that centre.
    std::vector<Vec3> CirclePositions(Vec3 centre);

protected:
    static Routine WaitWhilePaused(float waitTime);
    Routine StartFire();
    void StashCircles();
    void SpawnCircles();
    Routine SpawnMortars(int barrage);

private:
    /// Counts the barrages, so that the shells of one aim only at its own circles.
    int Barrages = 0;
    int CirclesOfBarrage = -1;
};

/// Launches a friendly aircraft that keeps by the ship and shoots at what comes near, once for each equipping.
class Item_Aircraft : public ShipItem {
    REFLECTED(Item_Aircraft);

public:
    Ref<Projectile_Follow> AircraftInstance;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    void Fire() override;
    bool GetTargets() override { return ShipItem::GetTargets(); }
};

/// What a lightning storm does to the light and when it strikes.
struct LightningStrikeConfig {
    RECORD(LightningStrikeConfig);

    Color LightColor{0.35f, 0.4f, 0.55f, 1};
    float ColorFadeInTime = 1;
    float ColorFadeOutTime = 1;
    float TimeBeforeSFX = 0;
    float TimeBeforeStrikes = 1;
    FloatRange TimeBetweenStrikes{0.3f, 0.8f};
    E_POOL_VFX OnLightningStrikeVFX = E_POOL_VFX::NONE;
};

/// Darkens the sea, hangs a storm cloud over the camera and strikes the ship's targets at random for a while.
class Item_LightningStorm : public ShipItem {
    REFLECTED(Item_LightningStorm);

public:
    LightningStrikeConfig LightningProps;
    /// Seconds of strikes.
    float Duration = 10;
    float StrikeTime = 0.35f;
    float StayTime = 0.15f;

    void Fire() override;
    /// Whether a storm of this item is raging.
    bool IsStorming() const { return static_cast<bool>(Storm); }

protected:
    Routine StartLightningStorm();
    static Routine ChangeLightColor(Color endColor, float fadeTime);
    Routine ExecuteLightningStrikes(Ref<Ship> ship);
    bool GetRandomEnemy(const Ship& ship, Ref<IDamageable>& target) const;
    void ExecuteSingleStrike(IDamageable& target);

private:
    RoutineHandle Storm;
};

} // namespace skerrow
