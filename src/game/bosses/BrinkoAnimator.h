#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

/// Ties a unit's clip machine to the game.
// PENDING: its triggers, melee hits and sounds.
class BrinkoAnimator : public Component {
    REFLECTED(BrinkoAnimator);

public:
    /// How long the unit stays still after an attack state ends.
    float StopMovementDuration() const { return 2; }
    void OnAnimationStarted() {}
};

} // namespace skerrow
