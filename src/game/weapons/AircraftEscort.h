#pragma once

#include "engine/scene/Component.h"
#include "game/ship/TargetTypes.h"

namespace skerrow {

class Projectile_Particle;

/// The escort aircraft of the gyro kite: it circles the player's ship, and its gun shoots at the nearest of the ship's
/// targets in reach. It stays until its item lets it go.
class AircraftEscort : public Component {
    REFLECTED(AircraftEscort);

public:
    /// The escort counts as a flier for whatever asks.
    E_TARGETABLE_TYPE TargetType = E_TARGETABLE_TYPE::AIRCRAFT;
    Ref<Projectile_Particle> Gun;
    float OrbitRadius = 1.3f;
    /// For one round of the ship.
    float OrbitSeconds = 7;
    float Reach = 4.5f;
    /// Unpaused seconds between bursts.
    float FireInterval = 1.1f;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Shoot();

    float Angle = 0;
    float Reload = 0;
};

} // namespace skerrow
