#pragma once

#include "game/core/data/Ranges.h"
#include "game/items/ShipItem.h"

namespace skerrow {

class Bomb;

/// Tosses a keg astern, where it lies armed until an enemy touches it; the blast then hurts all about it, less at the
/// edge. Only so many of the item's kegs float at once.
class Item_Bomb : public ShipItem {
    REFLECTED(Item_Bomb);

public:
    static constexpr int MaxColliders = 20;

    /// Handed to the keg as it is armed.
    float CollisionRadius = 2;
    /// An armed keg goes off by itself after this long.
    float ExplosionDelay = 10;
    int MaxNumBombs = 5;
    // From the SPLASH effect.
    float AreaOfEffectRange = 0;
    FloatRange AOEDamagePercentage{0, 0};
    int CurrentNumBombs = 0;

    void OnItemBegin(int idx) override;
    std::string GetItemStatsForCard() const override;
    void Fire() override;
    bool GetTargets() override;

    void SetupAOE();

protected:
    Routine ThrowAndArm(Ref<IDamageable> owner, Ref<Bomb> bomb);
    void OnBombHitCallback(Bomb& bomb, Vec3 origin, IDamageable* hitEnt);

private:
    /// A keg of this item has left the water, however it went.
    void OnBombGone();
};

} // namespace skerrow
