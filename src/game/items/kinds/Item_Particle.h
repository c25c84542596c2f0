#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// Places a weapon of particles on or beside the ship for one burst, whether or not anything is near.
class Item_Particle : public ShipItem {
    REFLECTED(Item_Particle);

public:
    /// Whether the weapon rides on the ship, which makes Offset and Rotation local.
    bool ShouldParent = false;
    /// Only the flamethrower heeds it.
    bool PlayImactSoundOnce = false;
    bool AutoStash = true;
    bool AutoPlay = true;
    /// For each cycle, drawn once for the firing.
    IntRange ParticleCount{5, 10};
    int NumCycles = 1;
    Vec3 Offset{0};
    /// Euler angles.
    Vec3 Rotation{0};

    virtual E_POOL_WEAPON PooledWeapon() const { return WeaponToFire; }

    void Fire() override;

protected:
    virtual void ApplyParticleProperties(Projectile_Particle& weapon);

    /// Hands over the damage, the effects, what to collide with and the burst.
    void Arm(Projectile_Particle& weapon) const;
    void ShowLaunch() const;
    /// Makes it the ship's child, at the ship's origin.
    void CentreOnShip(SceneObject& weapon) const;
    /// From bow to stern of the damage capsule.
    float HullLength() const;
    /// These kinds show the near end of their range as their reach.
    std::string StatsWithDamage(std::string_view damage) const;
    std::string DamageOverTimeStats() const;
};

/// A jet of fire; each weapon among its children burns the opposite way.
class Item_Flamethrower : public Item_Particle {
    REFLECTED(Item_Flamethrower);

public:
    void SetBasicWeaponProperties(Projectile_Particle& weapon) const;
    std::string GetItemStatsForCard() const override { return DamageOverTimeStats(); }

protected:
    void ApplyParticleProperties(Projectile_Particle& weapon) override;
};

/// Its weapon travels with the view.
class Item_IceShard : public Item_Particle {
    REFLECTED(Item_IceShard);

protected:
    void ApplyParticleProperties(Projectile_Particle& weapon) override;
};

/// Its particles start all over a shape that is fitted to the ship.
class Item_ParticleToColliderSize : public Item_Particle {
    REFLECTED(Item_ParticleToColliderSize);

public:
    float ShapeScaleMultiplier = 1.25f;
    /// The least size of a particle, by the hull's length.
    Curve ParticleSizeCurve;

protected:
    void ApplyParticleProperties(Projectile_Particle& weapon) override;
};

/// Lightning that leaps from the hull.
class Item_TeslaCoil : public Item_ParticleToColliderSize {
    REFLECTED(Item_TeslaCoil);

public:
    std::string GetItemStatsForCard() const override { return StatsWithDamage(DamageRange.ToString()); }
};

/// Fires once, and keeps its burning aura until it is unequipped.
class Item_StElmoFire : public Item_Particle {
    REFLECTED(Item_StElmoFire);

public:
    // By the hull's length.
    Curve BaseSizeCurve;
    Curve FireSizeCurve;
    Curve SkullSizeCurve;

    bool GetTargets() override;
    void OnItemEnd() override;
    std::string GetItemStatsForCard() const override { return DamageOverTimeStats(); }

protected:
    void ApplyParticleProperties(Projectile_Particle& weapon) override;
    void InitializeRangeIndicator() override;
    void CalculateRangeIndicateSize() override;

private:
    Ref<Projectile_Particle> AuraParticle;
};

} // namespace skerrow
