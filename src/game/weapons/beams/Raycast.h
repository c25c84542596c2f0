#pragma once

#include "engine/base/Enum.h"
#include "game/weapons/Projectile.h"

namespace skerrow {

/// How a ray turns after its target.
ENUM(E_RAYCAST_LOOK_TYPE, STRAIGHT, RESTRICTED, FREE);

/// What a user's settings give a ray.
struct RaycastInfo {
    RECORD(RaycastInfo);

    float CapsuleRadius = 0.2f;
    /// Seconds; the ray strikes once at its start and once a second after that, for as many whole seconds as this
    /// reaches into.
    float Durtation = 2;
    float LookAtSpeed = 2;
    bool StartLookAtTarget = true;
    E_RAYCAST_LOOK_TYPE LookType = E_RAYCAST_LOOK_TYPE::STRAIGHT;
    /// RESTRICTED turns only while its parent's bow points within this dot product of the target.
    float LookTolerance = 0.5f;
};

/// A ray of particles from its owner that burns everything along it once a second. The player's item keeps its ray
/// and fires it again; any other goes back to its pool when it has finished.
class Raycast : public Projectile {
    REFLECTED(Raycast);

public:
    RaycastInfo RaycastConfig;
    /// The first is the ray itself, whose speed and lifetime give its reach.
    std::vector<Ref<ParticleEmitter>> ParticleSystemComps;

    /// The user sets the damage and listens for the hit first. It ends with a hit event that names no target.
    virtual void StartRaycast(IDamageable* owner, IDamageable* target, const RaycastInfo& config);
    /// The whole seconds of burning: one strike for each.
    static int TickCount(float duration) { return static_cast<int>(std::ceil(duration)); }
    /// A ray on a unit's muzzle goes back with its unit, rather than down with the wreck.
    void OnOwnerKilled() { StashOrDestroy(this); }

protected:
    void OnCreate() override;

    virtual Routine LookAt();
    virtual void DoRaycast();

private:
    static constexpr int MostColliders = 20;
    static constexpr float ReturnDelay = 0.15f;

    Routine Burn();
    /// As far as the first emitter throws its particles: the ray burns what lies along that stretch.
    float Reach() const;
    void TurnTowards(Vec3 point);

    Ref<IDamageable> Owner;
    Ref<IDamageable> Target;
    LayerMask TargetMask;
};

} // namespace skerrow
