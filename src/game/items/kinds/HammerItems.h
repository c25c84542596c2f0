#pragma once

#include "game/items/kinds/Item_BasicProjectile.h"

namespace skerrow {

/// May shove the unit that it hits.
class Item_ForcePush : public Item_BasicProjectile {
    REFLECTED(Item_ForcePush);

public:
    // An equipped copy takes both from its KNOCKBACK entry.
    float ForcePushMultiplier = 1;
    float PushChance = 0;

    void OnItemBegin(int idx) override;

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
};

/// May also call lightning down on a unit that survives the hit.
class Item_LightningHammer : public Item_ForcePush {
    REFLECTED(Item_LightningHammer);

public:
    float StrikeChance = 0.5f;
    E_GAME_SFX LightningSFX = E_GAME_SFX::NONE;
    IntRange LightningDamage{3, 5};
    /// Seconds for the bolt to come down, and seconds that it stays.
    float StrikeTime = 0.35f;
    float StayTime = 0.15f;

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;

private:
    void Strike(IDamageable& target, Vec3 impact) const;
};

/// Shoves every enemy around the place where it lands, except the one that it hit.
class Item_ForceHammer : public Item_BasicProjectile {
    REFLECTED(Item_ForceHammer);

public:
    float ForcePushMultiplier = 1;
    float ForcePushRadius = 3;

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
};

} // namespace skerrow
