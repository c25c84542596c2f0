#pragma once

#include "game/items/ShipItem.h"

namespace skerrow {

/// A spray of pellets, aimed ahead of the nearest target. Of its status effects only the push is used.
class Item_Shotgun : public ShipItem {
    REFLECTED(Item_Shotgun);

public:
    /// For each cycle, drawn once for the firing.
    IntRange ParticleCount{5, 10};
    /// One cycle is a single blast; with more, the spray stays on the gun and follows the target.
    int CycleCount = 2;
    FloatRange TimeBetweenShots{0.01f, 0.25f};

    void OnItemBegin(int idx) override;
    bool GetTargets() override { return ChooseNearestTarget(Target); }
    void Fire() override;
    std::string GetItemStatsForCard() const override;

    /// Straight ahead from there, without touching the cooldown.
    void FireFromTransform(SceneObject& weaponTransform) const;

private:
    Ref<Projectile_Particle> TakeWeapon() const;
    void Shoot(Projectile_Particle& weapon) const;
    Vec3 AimAhead(const Projectile_Particle& weapon) const;

    Ref<IDamageable> Target;
    float PushForce = 0;
};

} // namespace skerrow
