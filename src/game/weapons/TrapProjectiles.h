#pragma once

#include "game/weapons/Projectile.h"

// Shots that do not fly: they stand where their firer put them and hurt what comes near.
namespace skerrow {

/// Strikes every unit of the other side that enters its trigger, each time it enters, until its firer stashes it or its
/// stash timer runs out.
class Projectile_Proximity : public Projectile {
    REFLECTED(Projectile_Proximity);

public:
    void OnTriggerEnter(Collider& other) override;
};

/// A blade that turns once about its own axis in two seconds, striking each unit of the other side near its edge at
/// most once, and then stops and fades.
class Projectile_Saw : public Projectile {
    REFLECTED(Projectile_Saw);

public:
    /// Where it strikes.
    Ref<ParticleEmitter> SawBlade;
    /// 1 or -1.
    int Direction = 1;
    std::vector<ObjectId> HitEnts;

    /// A blade on a unit's bow goes back with its unit, rather than down with the wreck.
    void OnOwnerKilled() { StashOrDestroy(this); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Routine Spin();
    void Strike(IDamageable& target, Vec3 blade);
};

} // namespace skerrow
