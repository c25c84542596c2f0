#pragma once

#include "game/items/kinds/SplashItems.h"

namespace skerrow {

/// A ball of steel that lands with a splash wherever it falls, on a hull or on the water, and bowls every hull about it
/// aside, the one it struck included.
class Item_SteelBall : public Item_AOEProjectile {
    REFLECTED(Item_SteelBall);

public:
    bool CanDoSplashDamage(IDamageable*) const override { return true; }
    void CalculateSplashDamage(Projectile& projectile, int damage, IDamageable* hitEnt, IDamageable& dam) override;
};

} // namespace skerrow
