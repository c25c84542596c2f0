#pragma once

#include "game/items/kinds/Item_BasicProjectile.h"

namespace skerrow {

class Body;
class Projectile_Harpoon;

/// A harpoon gun. Its harpoons stick in what they strike, and once two bodies carry one, a rope winches them
/// together for a while.
class Item_Harpoon : public Item_BasicProjectile {
    REFLECTED(Item_Harpoon);

public:
    using Item_BasicProjectile::FireToPosition;
    using Item_BasicProjectile::FireToTarget;

    /// Until a harpoon goes back and a winch lets go.
    float TimeBeforeReleae = 5;
    /// The spring for bodies of no size class, and the least for any.
    float SpringAmount = 50;
    float DamperAmount = 50;
    float SmallSpringAmount = 10;
    float MediumSpringAmount = 20;
    float LargeSpringAmount = 30;
    float ExtraLargeSpringAmount = 40;
    /// Struck since the last winch, in order, each once.
    std::vector<Ref<Body>> Targets;

    float ReleaseTime() const { return TimeBeforeReleae; }

    void Reset() { Targets.clear(); }
    /// At the body's unit when it has one, and otherwise at where it lies.
    void FireTo(Vec3 startPos, Body& body, Ref<Projectile_Harpoon>& harpoon);
    Ref<Projectile_Harpoon> FireToTarget(Vec3 startPos, IDamageable* target);
    Ref<Projectile_Harpoon> FireToPosition(Vec3 startPos, Vec3 targetPos);
    /// The first two bodies are there to be winched.
    bool HasValidTargets() const;
    float GetSpringBySize(E_ENTITY_SIZE size) const;

protected:
    void OnProjectileHit(Projectile& projectile, Vec3 position, int damage, IDamageable* hitEnt) override;

private:
    Ref<Projectile_Harpoon> Load(Vec3 startPos, Vec3 aim, Arc& arc);
    void StickIn(Projectile_Harpoon& harpoon, Body& body);
    void WinchTogether();
    float SpringFor(const Body& body) const;
};

} // namespace skerrow
