#pragma once

#include "game/ai/movement/FollowForever.h"
#include "game/core/data/Ranges.h"

namespace skerrow {

/// Flies at its target while slipping sideways, and so circles it.
class AIMovementBehavior_Aircraft : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_Aircraft);

public:
    void Initialize(IBrinkoAI& ai) override;
    void ProcessMove(float phase, IBrinkoAI& ai) override;

    float ChaseSpeed = 10;
    float RotationSpeed = 3;
    /// The steepest dive, in degrees.
    float MaxXRotation = 10;
    /// Each aircraft slips to port or to starboard at a draw from this.
    FloatRange RotateAroundSpeed{1, 2};

protected:
    void ProcessOverrideMove(Helm& helm) override;

private:
    void TurnTowards(SceneObject& aircraft, Vec3 goal) const;
};

} // namespace skerrow
