#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// A stream of single bullets that stays on the nearest target.
class Item_MachineGun : public ShipItem {
    REFLECTED(Item_MachineGun);

public:
    /// Bullets in one firing.
    int ParticleCount = 10;
    float TimeBetweenShots = 0.25f;
    /// Only the first hit is heard.
    bool PlaySFXOnce = false;

    bool GetTargets() override { return ChooseNearestTarget(Target); }
    void Fire() override;
    std::string GetItemStatsForCard() const override;

    // For other callers. The weapon rides on the spawn transform.
    /// Fires a copy of the template, which strikes only the given layers.
    void FireTowardsPosition(const Projectile_Particle* original, SceneObject& spawnTransform, Vec3 lookPosition,
                             LayerMask mask) const;
    void FireTowardsPosition(SceneObject& spawnTransform, Vec3 lookPosition) const;
    void FireTowardsTarget(SceneObject& spawnTransform, IDamageable* target) const;

private:
    Ref<Projectile_Particle> TakeWeapon(SceneObject& mount, bool modulatePitch = true) const;
    void Mount(Projectile_Particle& weapon, SceneObject& mount, bool modulatePitch) const;
    static void Spray(Projectile_Particle& weapon, Vec3 lookPosition);

    Ref<IDamageable> Target;
};

/// The same gun as a kind of its own, since limits on equipping go by kind.
class Item_SubmachineGun : public Item_MachineGun {
    REFLECTED(Item_SubmachineGun);
};

} // namespace skerrow
