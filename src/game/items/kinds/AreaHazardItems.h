#pragma once

#include "game/items/ShipItem.h"

// Items that put something dangerous about the ship instead of shooting at a target.
namespace skerrow {

class HurtOnOverlap;
class HurtWhileTouching;
class Projectile_Single;

/// A ring of flames that opens round the hull, turns with it for a lifetime and closes again.
class Item_FlameRing : public ShipItem {
    REFLECTED(Item_FlameRing);

public:
    int NumFlames = 10;
    /// The height of the ring above the water.
    float SpawnHeight = 0.01f;
    /// Its radius as it opens and as it closes.
    float SpawnRadius = 0.4f;
    /// Degrees added to its yaw every unpaused frame, however long the frame.
    float RotationSpeed = -1;
    float Lifetime = 10;
    /// For opening and for closing.
    float TweenTime = 1;
    /// Scales the open radius, which follows the size of the hull.
    float RaidusMultiplier = 1;
    Ref<SceneObject> FlameHolder;
    float FinalRadius = 1;

    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override;
    void Fire() override;

    /// From the colliders of the ship's body, inactive ones too.
    float OpenRadius() const;

private:
    Routine FollowPlayer(Ref<SceneObject> holder);
    void LightFlame(SceneObject& holder, int index);
    void PlaceHolder(SceneObject& holder) const;
    /// Stashes the flames and destroys the holder.
    static void PutOut(SceneObject& holder);

    RoutineHandle Following;
};

/// A blade on a spar from the bow, which sweeps round the ship for a lifetime and hurts whatever it meets.
class Item_HurtOnOverlap : public ShipItem {
    REFLECTED(Item_HurtOnOverlap);

public:
    float Lifetime = 5;

    void Fire() override;

private:
    void LaunchWeapon();
    Routine Rotate(Ref<SceneObject> weapon);
    void OnOverlap(IDamageable& damageable, Vec3 point);
};

/// Drops a fence astern that shocks whatever touches it for five seconds, and then sinks.
class Item_ElectricFence : public ShipItem {
    REFLECTED(Item_ElectricFence);

public:
    void Fire() override;

private:
    void SpawnFence();
    void SinkFence(Ref<HurtWhileTouching> fence);
    void DoDamage(IDamageable& damageable, Vec3 point);
};

/// Throws a ring of stars out from the hull. Each hits the first unit that it meets and tugs it towards itself.
class Item_EnergyRelease : public ShipItem {
    REFLECTED(Item_EnergyRelease);

public:
    std::vector<Ref<Projectile_Single>> Stars;
    int StarCount = 10;
    float ThrowPower = 500;

    void OnItemBegin(int idx) override;
    void OnItemEnd() override;
    bool GetTargets() override;
    void Fire() override;

private:
    void PrepareStars();
    Ref<Projectile_Single> TakeStar(int& uses);
    bool IsStillHeld(std::size_t index) const;
    void StashStars();
    void OnStarHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt);

    /// How often each star had been back to its pool when the item took it: a star that its stash timer has returned
    /// since may be another's now.
    std::vector<int> StarUses;
};

} // namespace skerrow
