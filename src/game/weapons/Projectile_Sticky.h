#pragma once

#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

/// A charge that clings to whatever it strikes and says so; its firer decides what happens next, and ends it. A stuck
/// charge rides along with what it clings to and is never put away by its timer.
class Projectile_Sticky : public Projectile_Smart {
    REFLECTED(Projectile_Sticky);

public:
    Projectile_Sticky() { ParticleFollow = true; }

    bool IsStuck() const { return SuccessfulHit; }

    void DoDestroy() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    void OnUpdate() override;
    void OnEndArc() override;

private:
    void StickTo(Collider& other);
    void SplashDown();
};

} // namespace skerrow
