#pragma once

#include "game/items/kinds/Item_BasicProjectile.h"

namespace skerrow {

class IBrinkoAI;

/// Lobs repair parcels at the most damaged friend near the ship, which mend it a little each second.
class Item_BasicProjectile_Heal : public Item_BasicProjectile {
    REFLECTED(Item_BasicProjectile_Heal);

public:
    static constexpr int NUM_HEAL_STEPS = 10;

    /// In all, over the steps; the remainder of the division is not given.
    int HealAmount = 1;
    /// The friends found by the last search.
    std::vector<Ref<IBrinkoAI>> Entities;

    bool GetTargets() override;
    void Fire() override;
    std::string GetItemStatsForCard() const override;

protected:
    void ApplyProjectileProperties(Projectile_Smart& projectile) override;
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
};

/// Lobs a repair burst at the most damaged friend near the ship, which mends it at once.
class Item_SplashHealEntitiesInRange : public Item_BasicProjectile {
    REFLECTED(Item_SplashHealEntitiesInRange);

public:
    int HealAmount = 1;
    std::vector<Ref<IBrinkoAI>> Entities;

    bool GetTargets() override;
    void Fire() override;
    std::string GetItemStatsForCard() const override;

protected:
    void ApplyProjectileProperties(Projectile_Smart& projectile) override;
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
};

} // namespace skerrow
