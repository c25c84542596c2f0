#pragma once

#include "game/bosses/BrinkoBoss.h"

namespace skerrow {

/// A man-of-war that sails its arena and, whenever the player lies abeam, looses a rain of arrows from every gun port
/// on that side. Its ports are its weapon transforms: those named "right" fire to starboard, "left" to port.
class BrinkoBoss_Broadside : public BrinkoBoss {
    REFLECTED(BrinkoBoss_Broadside);

public:
    IntRange BroadsideDamage{3, 4};
    /// Seconds of quiet after each volley.
    float TimeBetweenVolleys = 2;

    void Aggro() override;
    void UnAggro() override;
    void DeactivateBoss() override;

    /// The player lies abeam: at least this far out to a side, and no further fore or aft of the beam than the other.
    static bool IsAbeam(float rightDot, float forwardDot);

private:
    Routine Attack();
    void LaunchProjectiles(bool starboard);
};

} // namespace skerrow
