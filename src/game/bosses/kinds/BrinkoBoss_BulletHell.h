#pragma once

#include "game/bosses/BrinkoBoss.h"

namespace skerrow {

class ClipPlayer;
class Projectile_Particle;

/// A floating fortress whose turret sprays dense bursts of shot. The bursts are its attack behaviours; each firing
/// tells the boss, which keeps the turret spinning and roaring for a while after.
class BrinkoBoss_BulletHell : public BrinkoBoss {
    REFLECTED(BrinkoBoss_BulletHell);

public:
    /// Of the turret's own guns, scaled by the player's level when the boss wakes.
    IntRange DamageRange{200, 300};
    Ref<ClipPlayer> TurretAnimatorComponent;
    std::vector<Ref<Projectile_Particle>> Projectiles;
    /// Seconds left of the turret's spin.
    float TurretTime = 0;

    /// Each firing spins the turret for this much longer.
    static constexpr float TurretTimePerFiring = 8;

    /// Sent by the bullet-hell attack each time it fires.
    void PlayFireTurret();

    void Aggro() override;
    void UnAggro() override;
    void DeactivateBoss() override;
    void Kill() override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void StopProjectiles();
    void SetTurretRunning(bool running);
};

} // namespace skerrow
