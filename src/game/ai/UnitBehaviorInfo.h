#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace skerrow {

class BoatMotor;
class BrinkoUnitFacade;
class IDamageable;

/// One unit's own state of mind. Behaviour assets are shared between units, so whatever they must remember about a
/// unit is kept here.
struct UnitBehaviorInfo {
    // A target may have died since it was chosen.
    Ref<IDamageable> TargetFollow;
    Ref<IDamageable> TargetAttack;
    Ref<IDamageable> TargetHeal;
    bool CanAttack = false;

    Ref<BoatMotor> MotorComponent;
    /// A ship that sails through a steering of its own takes its course as an order, and the steering sails it.
    Ref<BrinkoUnitFacade> Facade;
    /// The follow target's motor, for matching its speed.
    Ref<BoatMotor> TargetMotorComponent;
    /// Home.
    Vec3 StartPos;
    /// The point that the unit steers for.
    Vec3 TargetPos;
    /// The unit goes home, or where a script sends it, and looks for no attack target.
    bool OverrideMove = false;
    /// Held in place by an attack.
    bool IsStopped = false;
    int StoppedTurnDirection = 0;
    /// Out of sight of its follow target, the unit sails along the player's trail from WaypointIdx.
    bool IsLost = false;
    int WaypointIdx = 0;

    // Land that holds the unit fast, or that it only paces to and fro behind, so that glancing off it gets it nowhere,
    // is worked along instead: the unit keeps it on one hand until it sees its target again.
    /// 1 or -1 while working along the shore, else 0.
    int ShoreHand = 0;
    /// The way along the shore, flat.
    Vec3 ShoreWay;
    /// How far, in radians, her way has turned round the end of a face since she last felt the shore beside her.
    float ShoreRounded = 0;
    /// Where the unit was when it last made way with land in its path, and when.
    Vec3 HeadwayMark;
    double HeadwaySince = 0;
    /// The nearest the unit has come to its target since land came between them, and when it last came nearer.
    float NearestApproach = 0;
    double ApproachSince = 0;
    /// The way along the land that it last ran, glancing off it since then; zero when none.
    Vec3 GlanceWay;
    /// When land last stood between the unit and its target.
    double LastObstructed = -1;

    // The unit's place in its formation.
    int ForwardUnitModifier = 0;
    int LateralUnitModifier = 0;
    float XOffset = 0;
    float ZOffset = 0;
    /// How fast it swings sideways.
    float XSpeed = 0;
    /// How fast, and which way, an aircraft circles.
    float RotateAroundSpeed = 0;
};

} // namespace skerrow
