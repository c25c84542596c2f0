#pragma once

#include "game/items/kinds/Item_BasicProjectile.h"

namespace skerrow {

class IBrinkoAI;

/// Lobs its repairs at the most damaged friend near the ship, and waits, its cooldown over, while none within reach
/// needs them.
class Item_RepairShot : public Item_BasicProjectile {
    REFLECTED(Item_RepairShot);

public:
    int HealAmount = 1;
    /// The friends found by the last search.
    std::vector<Ref<IBrinkoAI>> Entities;

    bool GetTargets() override;
    void Fire() override;
    std::string GetItemStatsForCard() const override;
};

/// Lobs repair parcels, which mend the friend a little each second.
class Item_BasicProjectile_Heal : public Item_RepairShot {
    REFLECTED(Item_BasicProjectile_Heal);

public:
    /// Over which the amount is given in all; the remainder of the division is not given.
    static constexpr int NUM_HEAL_STEPS = 10;

protected:
    void ApplyProjectileProperties(Projectile_Smart& projectile) override;
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
};

/// Lobs a repair burst, which mends the friend at once.
class Item_SplashHealEntitiesInRange : public Item_RepairShot {
    REFLECTED(Item_SplashHealEntitiesInRange);

protected:
    void ApplyProjectileProperties(Projectile_Smart& projectile) override;
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
};

} // namespace skerrow
