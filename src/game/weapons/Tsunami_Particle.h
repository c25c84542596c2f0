#pragma once

#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

/// A breaking wave. Where its particles come down onto the water it throws up spray and, once a launch, sends a second
/// wave rolling on behind the first. Its particles hurt as any particle weapon's do.
class Tsunami_Particle : public Projectile_Particle {
    REFLECTED(Tsunami_Particle);

public:
    Ref<Projectile_Particle> SecondWave;
    Ref<ParticleEmitter> WaveSplash;
    bool HasStartedSecondWave = false;

    /// Takes the place of the base's: no splash for each particle, and none is ended at the water.
    void OnParticleTrigger() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BreakAt(float depth);
};

} // namespace skerrow
