#pragma once

#include "game/ai/IBrinkoAI.h"

#include <optional>

namespace skerrow {

struct CastHit;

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
    /// Steers off the nearest land that a ray towards TargetPos meets, and if there is any, aims TargetPos anew. It
    /// glances off: for the point that the ray's reflection gives. In a bend of the shore that only drives her into
    /// the next face, so once she has lain there, motor running, for a while, she works along the shore instead, away
    /// from the bend, keeping the land on the same hand until her target is in sight again.
    void Deflect(Vec3 origin, float range, std::optional<Vec3> newTarget = {});

    /// Sails the frame's course: through the motor, or as an order to the ship's own steering.
    void Sail() const;
    /// Sails on as the ship points.
    void KeepHeading() const;
    /// Stops, and leaves the fight.
    void DropAnchor() const;

private:
    /// Keeps watch, on a frame that land hides her target, for her being held fast by it or pacing behind it, and picks
    /// or turns about the hand on which she keeps the shore; `hit` is where the ray towards TargetPos meets land, if it
    /// does.
    void WatchForHeldFast(const CastHit* hit) const;
    /// Her way along the shore, this frame: along the face beside her, round its end, or on to the next face ahead;
    /// none once she has rounded half a turn without feeling the shore again, for then there is none to keep beside
    /// her.
    std::optional<Vec3> WorkAlongTheShore() const;
    /// Whether, glancing off the face that `hit` lies on, she now runs along it, close by, the other way from the last
    /// time.
    bool TurnsBackAlong(const CastHit& hit) const;
    /// Starts working along the shore with that normal, on the hand with the more open water.
    void TakeToTheShore(Vec3 normal) const;
    /// The hand, along the shore with that normal, that has the more open water from her.
    int OpenerHand(Vec3 normal) const;
};

} // namespace skerrow
