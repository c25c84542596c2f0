#pragma once

#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

/// A mine that is lobbed onto the water and then floats there as a solid buoy, drifting where ships shove it, until
/// one sets it off.
class Projectile_Mine : public Projectile_Smart {
    REFLECTED(Projectile_Mine);

public:
    Projectile_Mine() { ParticleFollow = true; }

    float TimeBeforeStash() const override { return 30; }
    /// A mine goes off once, kept alive or not, and reports nothing when it is put away.
    void DoDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnDisable() override;
    /// Comes to rest afloat, without a report.
    void OnEndArc() override;

private:
    void GoOff(Collider& other);
    void LetGoOfTrail();
};

} // namespace skerrow
