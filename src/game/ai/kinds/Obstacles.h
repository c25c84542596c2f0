#pragma once

#include "game/ai/BrinkoEnemy.h"
#include "game/core/data/Ranges.h"
#include "game/core/data/TimedActions.h"

namespace skerrow {

/// An enemy that is a thing rather than a ship: a barricade, a rock, a crate of powder.
class BrinkoObstacle : public BrinkoEnemy {
    REFLECTED(BrinkoObstacle);
};

/// An obstacle dropped from the sky. It hurts the ships it lands on while it falls, splashes on the ground under the
/// water, and then floats as a target to be shot to pieces.
class BrinkoFallingObstacle : public BrinkoObstacle {
    REFLECTED(BrinkoFallingObstacle);

public:
    /// It settles on its second touch of the ground.
    static constexpr int MAX_NUM_HIT_WATER = 2;

    TimedAction TargetMicroEvent;
    IntRange CollisionDamage{100, 150};
    int NumTimesHitWater = 0;

    using BrinkoObstacle::SetTargetable;
    /// Settles: it stops falling, deals no more damage and may be shot.
    void SetTargetable();
    void Kill() override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnStart() override;
    float CalculateDeathAnimationDelay() override;

private:
    /// Damages the ship it fell on; true when it lies so low on it that it settles there.
    bool StrikeShip(IDamageable& ship, const SceneObject& other);
    void Splash(const Collision& collision);
};

} // namespace skerrow
