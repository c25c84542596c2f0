#pragma once

#include "game/ai/movement/FollowForever.h"

#include <optional>

// The kinds of movement that know the way home. A camp can only recall units that have one of these, or a boss, which
// finds its way home whatever its kind.
namespace skerrow {

/// Follows; when it is recalled and hidden from weapons it sails home and lies still there.
class AIMovementBehavior_BossBasic : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_BossBasic);

protected:
    bool ViewToTargetObstructed(const Helm& helm) const override;
    void ProcessOverrideMove(Helm& helm) final;
};

/// Circles its own home, wherever its target is.
class AIMovementBehavior_BossCircleAroundCamp : public AIMovementBehavior_BossBasic {
    REFLECTED(AIMovementBehavior_BossCircleAroundCamp);

public:
    /// Home stays where it was.
    void Initialize(IBrinkoAI& ai) override;

    float Radius = 1;
    /// Half-turns a second, for a single user.
    float RotationRate = 0.25f;
    Vec3 ForwardVector = Axis::Forward;
    Vec3 RightVector = Axis::Right;

protected:
    Vec3 PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) override;
    float Pace(const Helm&) const override { return 2 * Radius * RotationRate; }
    void ReturnHome(Helm& helm) override;

private:
    /// Every user advances it.
    float CurrentTime = 0;
};

/// Weaves from side to side as it sails.
class AIMovementBehavior_FrontZigZag : public AIMovementBehavior_BossBasic {
    REFLECTED(AIMovementBehavior_FrontZigZag);

public:
    /// Radians a second.
    float PingPongSpeed = 1;
    float PingPongLength = 1;

protected:
    void KeepStation(Helm& helm) override;
    void AvoidLandAndSail(Helm& helm) override;
    void ReturnHome(Helm& helm) override;

private:
    void Weave(Helm& helm) const;
};

/// Makes straight for its place, never lost and heedless of land.
class AIMovementBehavior_Carrier : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_Carrier);

public:
    void ProcessMove(float phase, IBrinkoAI& ai) override;

protected:
    void ProcessOverrideMove(Helm& helm) override;
};

/// Follows; when it is sent home it stops there, and is removed once it is out of sight.
class AIMovementBehavior_Escortee : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_Escortee);

public:
    float DistanceToHome = 3;

protected:
    void ProcessOverrideMove(Helm& helm) override;
};

} // namespace skerrow
