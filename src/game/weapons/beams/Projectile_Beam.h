#pragma once

#include "game/weapons/Projectile.h"

namespace skerrow {

/// A beam that runs to its target, stays, and jumps on to others nearby.
// PENDING: the travel, the stay and the jumps.
class Projectile_Beam : public Projectile {
    REFLECTED(Projectile_Beam);

public:
    void SetScrollSpeed(Vec2 /*speed*/) {}
    void StartBeamTravel(IDamageable* /*owner*/, IDamageable* /*target*/, float /*travelTime*/, float /*stayTime*/,
                         int /*numTargets*/, float /*chainDist*/, float /*dmgReduction*/, float /*lineReduction*/) {}
};

} // namespace skerrow
