#pragma once

#include "game/weapons/Projectile_Particle.h"

// Weapons that go along with the player's ship.
namespace skerrow {

class ClipMachine;
class LineRibbon;

/// A burning aura that is fitted to the hull it surrounds.
class StElmosFire : public Projectile_Particle {
    REFLECTED(StElmosFire);

public:
    std::vector<Ref<ParticleEmitter>> BaseSystems;
    std::vector<Ref<ParticleEmitter>> FireSystems;
    std::vector<Ref<ParticleEmitter>> SkullSystems;

    /// The start sizes of the three groups' particles.
    void SetSizeFromCurve(float baseValue, float fireValue, float skullValue);
    /// Spreads the flames and skulls around the player's ship.
    void SetRadiusFromCurve();
};

/// On the dragon's model, tells where its breath meets the sea.
class DragonWeaponController : public Component {
    REFLECTED(DragonWeaponController);

public:
    Event<Vec3> OnBreathFire;

    /// Called by the dragon's animation.
    void BreathFire();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPauseToggled(bool paused, int yieldTo);
    void SetBeamLength(float length);

    Ref<ClipMachine> AnimComp;
    Ref<LineRibbon> LineRendererComp;
};

} // namespace skerrow
