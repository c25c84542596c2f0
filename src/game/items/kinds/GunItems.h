#pragma once

#include "game/items/kinds/Item_BasicProjectile.h"

namespace skerrow {

/// Holds the projectile at the gun for a moment before it flies.
class Item_BasicProjectileDelayed : public Item_BasicProjectile {
    REFLECTED(Item_BasicProjectileDelayed);

public:
    float FireDelay = 0.15f;

protected:
    void ApplyProjectileProperties(Projectile_Smart& projectile) override;

private:
    /// What was decided when the gun was loaded.
    struct Flight {
        Ref<IDamageable> Target;
        Arc Shape;
        bool Mirrors;
        bool Follows;
        bool AtTower;
    };

    Routine HoldThenRelease(Ref<Projectile_Smart> projectile, Flight flight);
    void Release(Projectile_Smart& projectile, const Flight& flight) const;
};

/// Fires a burst, which moves on to a new target when its own is sunk.
class Item_BasicProjectile_MultiShot : public Item_BasicProjectile {
    REFLECTED(Item_BasicProjectile_MultiShot);

public:
    int NumProjectiles = 1;
    float DelayBetweenProjectiles = 0.5f;

    using Item_BasicProjectile::FireToPosition;
    /// Every shot starts from the ship's gun, whatever the start given.
    void FireToPosition(const Projectile_Smart* templateProjectile, Vec3 startPos, Vec3 targetPos,
                        bool applyStatusEffectsOnDeath) override;
    std::string GetItemStatsForCard() const override;

protected:
    void SpawnProjectile() override;

private:
    Routine Burst(Callback<> shoot);
};

/// Gives the unit that it hits a second list of effects, which is the one that its card shows.
class Item_BasicProjectile_SpreadStatusEffects : public Item_BasicProjectile {
    REFLECTED(Item_BasicProjectile_SpreadStatusEffects);

public:
    StatusEffectList SpreadStatusEffects;

    const StatusEffectList& GetDisplayStatusEffects() const override { return SpreadStatusEffects; }
    std::string GetItemStatsForCard() const override;

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
};

} // namespace skerrow
