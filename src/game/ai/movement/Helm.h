#pragma once

#include "game/ai/IBrinkoAI.h"

#include <optional>

namespace skerrow {

/// One unit's steering for one frame: a behaviour lays a course with it and then sails.
class Helm {
public:
    explicit Helm(IBrinkoAI& unit)
        : Unit(unit), Info(*unit.BehaviorInfo), Hull(unit.GetTransform()), Course(Info.TargetPos) {}

    IBrinkoAI& Unit;
    UnitBehaviorInfo& Info;
    SceneObject& Hull;
    /// The turn input, from -1 to port to 1 to starboard.
    float Rudder = 0;
    /// The point that the rudder is laid for.
    Vec3 Course;

    BoatMotor& Motor() const { return *Info.MotorComponent; }
    Vec3 Position() const { return Hull.Position(); }
    /// The follow target's speed, or 1 when it has no motor.
    float TargetPace() const;
    /// The point that the follow target is aimed at, if there is such a target.
    std::optional<Vec3> FollowTargetPoint() const;

    /// Moves TargetPos towards the point, by `rate` of the way in a second.
    void EaseTargetTo(Vec3 point, float rate) const;
    /// Lays the rudder for TargetPos.
    void SteerForTarget();
    /// 1 when TargetPos lies dead ahead, -1 astern.
    float Bearing() const;

    bool IsLandBetween(Vec3 destination) const;
    /// Steers off the nearest land that a ray towards TargetPos meets, and if there is any, aims TargetPos anew.
    void Deflect(Vec3 origin, float range, std::optional<Vec3> newTarget = {});

    /// Sails the frame's course: through the motor, or as an order to the ship's own steering.
    void Sail() const;
    /// Sails on as the ship points.
    void KeepHeading() const;
    /// Stops, and leaves the fight.
    void DropAnchor() const;
};

} // namespace skerrow
