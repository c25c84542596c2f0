/*
 * Sails units out from, and back to, a home point, StartPos. One call works on one unit through a
 * Helm: ease TargetPos towards a goal, lay the course, in some kinds turn off land, then sail.
 * OverrideMove is what switches a unit from its target to the way home, and DropAnchor clears it
 * on arrival, which ends the trip.
 */
#include "game/ai/movement/HomingMovement.h"

#include "engine/physics/Body.h"
#include "engine/render/Screen.h"
#include "engine/scene/Reflect.h"
#include "game/ai/movement/Helm.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/ship/BoatMotor.h"

namespace skerrow {
namespace {

constexpr float ZigZagLookoutRange = 3;
constexpr float CircleClockPeriod = 100;
constexpr float MooredDrag = 100;
/// How far beyond the screen's edge, in screen widths, a delivered escortee disappears.
constexpr float OutOfSight = 0.25f;

} // namespace

REFLECT(AIMovementBehavior_BossBasic, AIMovementBehavior_FollowForever);
REFLECT(AIMovementBehavior_BossCircleAroundCamp, AIMovementBehavior_BossBasic,
        FIELDS(Radius, RotationRate, ForwardVector, RightVector));
REFLECT(AIMovementBehavior_FrontZigZag, AIMovementBehavior_BossBasic, FIELDS(PingPongSpeed, PingPongLength));
REFLECT(AIMovementBehavior_Carrier, AIMovementBehavior_FollowForever);
REFLECT(AIMovementBehavior_Escortee, AIMovementBehavior_FollowForever, FIELDS(DistanceToHome));

// Under an override TargetPos need not be the follow target's place, so the land test runs to
// TargetPos itself.
bool AIMovementBehavior_BossBasic::ViewToTargetObstructed(const Helm& helm) const {
    return helm.Info.OverrideMove ? helm.IsLandBetween(helm.Info.TargetPos)
                                  : AIMovementBehavior_FollowForever::ViewToTargetObstructed(helm);
}

// Final in its class, so the derived kinds change the trip home through ReturnHome.
void AIMovementBehavior_BossBasic::ProcessOverrideMove(Helm& helm) {
    if (helm.Unit.IsTargetable())
        AIMovementBehavior_FollowForever::ProcessOverrideMove(helm);
    else
        ReturnHome(helm);
}

void AIMovementBehavior_BossCircleAroundCamp::Initialize(IBrinkoAI& ai) {
    // Read before the base call and put back after it, so nothing the base writes to StartPos
    // moves the centre of the circle.
    const Vec3 home = ai.BehaviorInfo->StartPos;
    AIMovementBehavior_BossBasic::Initialize(ai);
    ai.BehaviorInfo->StartPos = home;
}

Vec3 AIMovementBehavior_BossCircleAroundCamp::PlaceAround(const SceneObject&, const UnitBehaviorInfo& info) {
    CurrentTime = (CurrentTime >= CircleClockPeriod ? 0 : CurrentTime) + Time::Delta();
    const float angle = CurrentTime * Pi * RotationRate;
    // With Radius 1, RotationRate 0.25 and CurrentTime 2 the angle is half of Pi: the cosine is 0,
    // the sine 1, and the place is StartPos + ForwardVector.
    return info.StartPos + (RightVector * std::cos(angle) + ForwardVector * std::sin(angle)) * Radius;
}

void AIMovementBehavior_BossCircleAroundCamp::ReturnHome(Helm& helm) {
    SailHome(helm, helm.FollowTargetPoint());
}

void AIMovementBehavior_FrontZigZag::KeepStation(Helm& helm) {
    helm.EaseTargetTo(GetFollowPosition(helm.Unit), TargetLerpSpeed);
    SetCourse(helm, Distance(helm.Position(), helm.Info.TargetPos), DistanceThreshold, helm.TargetPace());
}

void AIMovementBehavior_FrontZigZag::AvoidLandAndSail(Helm& helm) {
    // Deflect lays the rudder anew when it finds land, while Weave adds its swing to the rudder,
    // so the weave comes last or that swing would be lost.
    if (ViewToTargetObstructed(helm))
        helm.Deflect(helm.Unit.GetDamageTargetPosition(), ZigZagLookoutRange);
    if (helm.Motor().ShouldProcessMove && helm.Motor().CanMove)
        Weave(helm);
}

void AIMovementBehavior_FrontZigZag::ReturnHome(Helm& helm) {
    helm.EaseTargetTo(helm.Info.StartPos, TargetLerpSpeed);
    const float distance = DistanceTo(helm.Hull, helm.Info.StartPos);
    if (distance <= HomeRadius)
        return helm.DropAnchor();

    SetCourse(helm, distance, DistanceThreshold, HomewardPace);
    if (ViewToTargetObstructed(helm)) {
        Log::Info("Broadside: View is obstructed");
        helm.Deflect(helm.Unit.GetDamageTargetPosition(), ZigZagLookoutRange, helm.Info.StartPos);
    }
    Weave(helm);
}

void AIMovementBehavior_FrontZigZag::Weave(Helm& helm) const {
    // Opposite signs of LateralUnitModifier sway in mirror image. With both PingPong values at 1,
    // a time of half Pi and a modifier of -1, swing is -1, which is to port.
    const float swing =
        PingPongLength * std::sin(static_cast<float>(Time::Now()) * PingPongSpeed) * helm.Info.LateralUnitModifier;
    helm.Unit.RigidbodyComponent()->Velocity += helm.Hull.Right() * (swing + LateralSpacing);
    helm.Rudder += helm.Hull.Right().x * swing;
    // Sail uses the rudder only for a unit without a facade; one that has a facade is sent to
    // Course, so its weave comes from the velocity alone.
    helm.Sail();
}

void AIMovementBehavior_Carrier::ProcessMove(float, IBrinkoAI& ai) {
    if (const Ref<Body> body = ai.RigidbodyComponent())
        body->IsKinematic = false;
    // Without a motor it can neither chase nor go home.
    if (!ai.BehaviorInfo->MotorComponent)
        return;
    Helm helm(ai);
    if (helm.Info.OverrideMove)
        return ProcessOverrideMove(helm);
    if (!CanSail(ai))
        return;
    helm.EaseTargetTo(GetFollowPosition(ai), TargetLerpSpeed);
    SetCourse(helm, Distance(helm.Position(), helm.Info.TargetPos), CloseRange, helm.TargetPace());
    helm.Sail();
}

void AIMovementBehavior_Carrier::ProcessOverrideMove(Helm& helm) {
    helm.EaseTargetTo(helm.Info.StartPos, TargetLerpSpeed);
    const float distance = Distance(helm.Position(), helm.Info.StartPos);
    if (distance <= HomeRadius)
        return helm.DropAnchor();
    SetCourse(helm, distance, CloseRange, helm.TargetPace());
    helm.Sail();
}

void AIMovementBehavior_Escortee::ProcessOverrideMove(Helm& helm) {
    helm.EaseTargetTo(helm.Info.StartPos, TargetLerpSpeed);
    const float distance = Distance(helm.Position(), helm.Info.StartPos);
    if (distance <= DistanceToHome) {
        // This also clears OverrideMove. Were it left set, each later call would come back here
        // and add another DestroyWhenOffscreen.
        helm.DropAnchor();
        Body& body = *helm.Unit.RigidbodyComponent();
        body.IsKinematic = false;
        body.Drag = MooredDrag;
        // On a screen 1920 wide this gives -0.25 * 1920 = -480; the minus sign puts the limit
        // outside the edge.
        body.Self().Add<DestroyWhenOffscreen>().Offset = -OutOfSight * Screen::Size().x;
        return;
    }
    SetCourse(helm, distance, CloseRange, helm.TargetPace());
    if (ViewToTargetObstructed(helm))
        helm.Deflect(helm.Unit.GetDamageTargetPosition(), LookoutRange);
    helm.Sail();
}

} // namespace skerrow
