#pragma once

#include "game/ai/movement/FollowForever.h"
#include "game/core/data/Ranges.h"

// The kinds of movement that differ only in where their users sail.
namespace skerrow {

/// One on the centre line, then a mirrored pair, and so on.
class AIMovementBehavior_BackDiamond : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_BackDiamond);

protected:
    void CalculateUnitModifiers(UnitBehaviorInfo& info) override;
    Vec3 PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) override;

private:
    /// The next side place is the one to starboard.
    bool PosModifier = false;
};

/// A wedge that sways from side to side.
class AIMovementBehavior_VFormation : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_VFormation);

public:
    void Initialize(IBrinkoAI& ai) override;

    /// Each unit sways between a draw from this and PingPongLength.
    FloatRange Offset{0.1f, 0.25f};
    float PingPongSpeed = 1;
    float PingPongLength = 1;

protected:
    Vec3 PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) override;
};

ENUM(E_SINGLE_FILE_FORMATION, NONE, FORWARD, LATERAL, FORWARD_STAGGERED, LATERAL_STAGGERED);
ENUM(E_OSCILLATION_TYPE, NONE = -1, STANDARD, MIRROR, SQUARE);

/// Files and rows, which may weave.
class AIMovementBehavior_SingleFile : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_SingleFile);

public:
    void ResetMovementProperties() override;
    /// With nobody to follow, straight ahead of the unit's own hull.
    Vec3 GetFollowPosition(const IBrinkoAI& ai) override;

    E_SINGLE_FILE_FORMATION FormationType = E_SINGLE_FILE_FORMATION::NONE;
    E_OSCILLATION_TYPE OscillationType = E_OSCILLATION_TYPE::NONE;
    /// Gives each unit its own phase.
    bool RandomOffset = true;
    /// Radians a second.
    float OsciallationPeriod = 1;
    float OscillationPeak = 1;
    /// Away from the centre line, on the unit's own side.
    float OscillationLateralOffset = 0;

protected:
    void CalculateUnitModifiers(UnitBehaviorInfo& info) override;
    Vec3 PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) override;

private:
    float Oscillation(float side, float phase) const;

    /// The row that the staggered formation is filling.
    int ForwardPosition = 0;
};

/// Beside and ahead of its patient.
class AIMovementBehavior_Healer : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_Healer);

protected:
    Vec3 PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) override;
};

/// Right behind its target.
class AIMovementBehavior_Melee : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_Melee);

protected:
    Vec3 PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) override;
};

/// Spread evenly on a ring that does not turn with the target.
class AIMovementBehavior_Kraken_Arm : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_Kraken_Arm);

public:
    float FollowRadius = 1;

protected:
    void CalculateUnitModifiers(UnitBehaviorInfo& info) override;
    Vec3 PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) override;
};

/// How the kraken's head moves: it follows its target as any follower does, under a name of its own.
class AIMovementBehavior_Kraken_Head : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_Kraken_Head);
};

/// Circles its target, evenly spaced with the others.
class AIMovementBehavior_CircleAround : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_CircleAround);

public:
    float Radius = 1;
    /// Half-turns a second.
    float RotationRate = 0.25f;
    /// The circle turns with the target, instead of keeping the two directions below.
    bool UseRelativePosition = true;
    /// Each unit keeps up to this far off its exact place.
    float OffsetRadius = 0.5f;
    Vec3 ForwardDirection = Axis::Forward;
    Vec3 RightDirection = Axis::Right;

protected:
    void CalculateUnitModifiers(UnitBehaviorInfo& info) override;
    Vec3 PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) override;
};

/// Circles what it guards, and never leaves it for the player's trail.
class AIMovementBehavior_Guards : public AIMovementBehavior_CircleAround {
    REFLECTED(AIMovementBehavior_Guards);

protected:
    void CheckForLost(IBrinkoAI& ai) override;
};

/// Follows, and charges when its ram calls for it.
class AIMovementBehavior_BasicBash : public AIMovementBehavior_FollowForever {
    REFLECTED(AIMovementBehavior_BasicBash);

public:
    float ChaseToTargetFactor = 2;

protected:
    void ProcessOverrideMove(Helm& helm) override { Charge(helm, ChaseToTargetFactor); }
};

/// Circles, and charges when its ram calls for it.
class AIMovementBehavior_CircleBash : public AIMovementBehavior_CircleAround {
    REFLECTED(AIMovementBehavior_CircleBash);

public:
    float ChaseToTargetFactor = 2;

protected:
    void ProcessOverrideMove(Helm& helm) override { Charge(helm, ChaseToTargetFactor); }
};

} // namespace skerrow
