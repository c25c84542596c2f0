#pragma once

#include "game/ai/movement/AIBehavior_Movement.h"

#include <optional>

namespace skerrow {

class Helm;
class SceneObject;

/// Keeps station at a place in a formation around the unit it follows, at that unit's pace. It glances off land, and
/// runs along the player's trail when it has lost contact. Every other kind of movement is a variation on it.
class AIMovementBehavior_FollowForever : public AIBehavior_Movement {
    REFLECTED(AIMovementBehavior_FollowForever);

public:
    void Initialize(IBrinkoAI& ai) override;
    void ProcessMove(float phase, IBrinkoAI& ai) override;

    /// Where the unit wants to be.
    virtual Vec3 GetFollowPosition(const IBrinkoAI& ai);

    /// From this far off its place a unit sails at chase speed.
    float DistanceThreshold = 6;
    // Multiples of the target's pace: chasing, on station, and of that when close but facing away.
    float ChaseSpeedFactor = 1.1f;
    float MaintainSpeedFactor = 0.75f;
    float CloseProximityMaintainSpeedFactor = 0.5f;
    float Acceleration = 1;
    int LostChecksPerSecond = 1;
    /// How quickly the point steered for follows the wanted place.
    float TargetLerpSpeed = 1;
    float TurnSpeed = 150;
    /// The factor on the rudder when close but facing away.
    float CloseProximityTurnSpeed = 0.5f;

    // A place lies at the offset, plus distance x spacing for each step out in the formation.
    float ForwardFollowDistance = 1;
    float ForwardOffset = 0.5f;
    float ForwardSpacing = 0.25f;
    float LateralFollowDistance = 1;
    float LateralOffset = 0.5f;
    float LateralSpacing = 0.25f;

    float MoveSpeedWhileLost = 3;
    float TurnSpeedWhileLost = 200;
    float AccelerationWhileLost = 1.5f;

    /// Whether land lies between the unit and where it is heading.
    virtual bool ViewToTargetObstructed(const Helm& helm) const;

protected:
    /// Within this distance of its place a unit that faces away slows down instead of chasing.
    static constexpr float CloseRange = 2;
    /// How far ahead a unit looks for land.
    static constexpr float LookoutRange = 10;

    /// Gives a new user its place in the formation.
    virtual void CalculateUnitModifiers(UnitBehaviorInfo& info);
    /// The wanted place of a unit that is in a formation and has someone to follow.
    virtual Vec3 PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info);
    virtual void CheckForLost(IBrinkoAI& ai);
    /// Within this distance of its start a unit sent home is there.
    static constexpr float HomeRadius = 1;
    /// On the way home the speed factors are speeds.
    static constexpr float HomewardPace = 1;

    /// The move of a unit that is sent somewhere, or is not in the fight: it holds its heading, except a boss that its
    /// camp sent home out of the fight, which sails home whatever its kind of movement, or it would sail on out of its
    /// lair and across the sea.
    virtual void ProcessOverrideMove(Helm& helm);
    virtual void ReturnHome(Helm& helm) { SailHome(helm, std::nullopt); }
    /// Sails for the unit's start, and lies still once there.
    void SailHome(Helm& helm, std::optional<Vec3> targetWhenDeflected) const;
    /// Sets the speed and the rudder of a unit that is in contact with its target.
    virtual void KeepStation(Helm& helm);
    /// Ends the frame's steering.
    virtual void AvoidLandAndSail(Helm& helm);
    virtual float Pace(const Helm& helm) const;

    static bool CanSail(const IBrinkoAI& ai);
    /// The point so many steps out from the target, to starboard and ahead, before any sideways offset.
    Vec3 StepsFrom(const SceneObject& target, int lateralSteps, int forwardSteps) const;
    /// Lays the rudder for TargetPos, and gives the speed for being `distance` away when `fullAt` calls for the most.
    float LayCourse(Helm& helm, float distance, float fullAt, float pace, bool facing) const;
    /// The same for the kinds that take their speed at once.
    void SetCourse(Helm& helm, float distance, float fullAt, float pace) const;
    void EaseSpeedTo(Helm& helm, float speed) const;
    void ApplyHandling(Helm& helm) const;
    /// The override move of the ramming kinds: for TargetPos, at up to a multiple of the target's pace.
    void Charge(Helm& helm, float chaseFactor) const;

private:
    bool IsLostCheckDue(float phase) const;
    void FollowTrail(Helm& helm) const;
};

} // namespace skerrow
