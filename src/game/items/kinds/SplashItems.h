#pragma once

#include "game/items/kinds/Item_BasicProjectile.h"

namespace skerrow {

/// A gun whose impact also hurts every enemy around it, less towards the edge, and may shove them outwards. The
/// radius, falloff and shove come from its SPLASH status effect.
class Item_AOEProjectile : public Item_BasicProjectile {
    REFLECTED(Item_AOEProjectile);

public:
    /// Splashes also where it strikes no unit; handed to the projectile on a launch at a target.
    bool ApplyStatusEffectsOnDeath = false;
    // Set from the SPLASH entry at equipping and at every launch.
    float AreaOfEffectRange = 0;
    /// The share of the damage at the edge (start) and at the centre (end).
    FloatRange AOEDamagePercentage{0, 0};
    float ForceStrength = 0;

    void OnItemBegin(int idx) override;
    void FireToPosition(const SceneObject& startTransform, Vec3 targetPos, bool applyStatusEffectsOnDeath) override;
    void FireToPosition(Vec3 startPos, Vec3 targetPos, bool applyStatusEffectsOnDeath) override;
    void FireToTarget(Vec3 startPos, IDamageable* target, bool applyStatusEffectsOnDeath) override;
    std::string GetItemDescriptionForCard() const override;
    std::string GetItemStatsForCard() const override;

    virtual void SetupAOE();
    virtual bool CanDoSplashDamage(IDamageable* hitEnt) const;
    /// Hurts and shoves one unit that the splash found.
    virtual void CalculateSplashDamage(Projectile& projectile, int damage, IDamageable* hitEnt, IDamageable& dam);
    /// Every enemy within the radius of the projectile, once each. Without a unit struck the damage is rolled afresh.
    /// It allocates nothing.
    void SplashImpact(Projectile& projectile, int damage, IDamageable* hitEnt);

protected:
    void ApplyProjectileProperties(Projectile_Smart& projectile) override;
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;

    /// The falloff damage at the unit's distance, before it is cut to a whole number.
    float FalloffDamage(Vec3 centre, float damage, const IDamageable& unit) const;
    void Shove(Vec3 centre, IDamageable& unit, bool flat) const;

    /// The units splashed by the current impact.
    std::vector<ObjectId> HitEnts;
};

/// A splash gun whose every impact sets off more of another gun's shots, scattered about it.
class Item_AOEProjectile_ChainReaction : public Item_AOEProjectile {
    REFLECTED(Item_AOEProjectile_ChainReaction);

public:
    int NumReactions = 1;
    FloatRange OffsetRange{0.25f, 1};
    FloatRange ReactionDelayRange{0.25f, 1};
    /// The chain goes on only while this is itself a chain reaction.
    Ref<Item_BasicProjectile> ChainReactionWeapon;

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;

private:
    void React(Vec3 impact);
};

/// Lays mines that float where they land until a ship sets them off. A mine only shoves and afflicts the ship that
/// touched it.
class Item_Mine : public Item_AOEProjectile {
    REFLECTED(Item_Mine);

public:
    void FireToPosition(const SceneObject& startTransform, Vec3 targetPos, bool applyStatusEffectsOnDeath) override;
    void CalculateSplashDamage(Projectile& projectile, int damage, IDamageable* hitEnt, IDamageable& dam) override;

protected:
    void ApplyProjectileProperties(Projectile_Smart& projectile) override;
};

/// A fire pot: it splashes burning oil, and is described by the burn it leaves.
class Item_Molotov : public Item_AOEProjectile {
    REFLECTED(Item_Molotov);

public:
    using Item_AOEProjectile::SetEffects;
    void SetEffects(Projectile& projectile) const override;
    std::string GetItemDescriptionForCard() const override;
    std::string GetItemStatsForCard() const override;
    int CalculateDamageOverTime() const;

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;
};

/// A charge that clings to what it strikes and goes off after a countdown, also shattering small props.
class Item_StickyBomb : public Item_AOEProjectile {
    REFLECTED(Item_StickyBomb);

public:
    E_GAME_SFX ExplosionSFX = E_GAME_SFX::TIME_BOMB_EXPLOSION;
    E_ENTITY_SIZE MaxDestructableSizeToDestroy = E_ENTITY_SIZE::SMALL;
    /// After the explosion's sound.
    float TimeBeforeExplode = 3;

    bool CanDoSplashDamage(IDamageable*) const override { return true; }
    void CalculateSplashDamage(Projectile& projectile, int damage, IDamageable* hitEnt, IDamageable& dam) override;

    void HitDestructbaleCallback(Ref<Projectile> projectile, Vec3 position);
    void HitDamageableCallback(Ref<Projectile> projectile, int damage, Ref<IDamageable> hitEnt);

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;

private:
    void Detonate(Ref<Projectile> projectile, Vec3 position, int damage, Ref<IDamageable> hitEnt, bool struckUnit,
                  Ref<SceneObject> countdown);
    void ShatterSmallProps(Vec3 centre);
};

} // namespace skerrow
