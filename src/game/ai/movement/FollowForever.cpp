/*
 * Steers a unit to its place around the one it follows. Initialize must run first: it registers
 * the unit and fills the BehaviorInfo that later frames work from. ProcessMove then chooses
 * between an override move, a run along the player's trail, and keeping station, and the last two
 * finish in AvoidLandAndSail. TargetPos links the steps: one step moves it, and the helm then
 * steers for it. Subclasses change the virtual steps and leave this order alone.
 */
#include "game/ai/movement/FollowForever.h"

#include "engine/base/Lists.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/groups/BrinkoUnitFacade.h"
#include "game/ai/movement/Helm.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/world/chunks/ChunkManager.h"

namespace skerrow {
namespace {

/// How far ahead a unit with nobody to follow sets its course.
constexpr float StraightAhead = 3;
// The least bearing at which a unit counts as facing its place.
constexpr float FacingWhileFollowing = 0.7f;
constexpr float FacingRoughly = 0.15f;
/// A lost unit this near a point of the trail picks the trail up there.
constexpr float OnTheTrail = 1;

// CheckForLost can count an index below 0, and the clamp then holds the unit at point 0.
Vec3 TrailPoint(int index) {
    return ChunkManager::PlayerPath[Clamp(index, 0, CountOf(ChunkManager::PlayerPath) - 1)];
}

// With no point near enough the answer is 0, so the unit makes for the first point of the trail.
int NearestTrailIndex(Vec3 position) {
    const std::vector<Vec3>& trail = ChunkManager::PlayerPath;
    const auto nearest = std::ranges::min_element(trail, {}, [&](Vec3 point) { return Distance(point, position); });
    return Distance(*nearest, position) < OnTheTrail ? static_cast<int>(nearest - trail.begin()) : 0;
}

} // namespace

REFLECT(AIMovementBehavior_FollowForever, AIBehavior_Movement,
        FIELDS(DistanceThreshold, ChaseSpeedFactor, MaintainSpeedFactor, CloseProximityMaintainSpeedFactor,
               Acceleration, LostChecksPerSecond, TargetLerpSpeed, TurnSpeed, CloseProximityTurnSpeed,
               ForwardFollowDistance, ForwardOffset, ForwardSpacing, LateralFollowDistance, LateralOffset,
               LateralSpacing, MoveSpeedWhileLost, TurnSpeedWhileLost, AccelerationWhileLost));

// A second call for the same unit changes nothing, so it keeps its place. A new one is added to
// Entities before its modifiers are worked out, so UserCount already includes it and the first
// user counts as 1.
void AIMovementBehavior_FollowForever::Initialize(IBrinkoAI& ai) {
    if (Contains(Entities, ai.BehaviorInfo))
        return;
    UnitBehaviorInfo& info = *Entities.emplace_back(ai.BehaviorInfo);
    info.MotorComponent = ai.GetTransform().Get<BoatMotor>();
    info.Facade = ai.GetTransform().Get<BrinkoUnitFacade>();
    // A target that was set beforehand is kept. If there is no player either, the unit's own
    // position serves as TargetPos.
    if (!info.TargetFollow)
        info.TargetFollow = GameManager::GetPlayer();
    const IDamageable* target = info.TargetFollow;
    info.TargetMotorComponent = target ? target->GetTransform().Get<BoatMotor>() : nullptr;
    info.StartPos = ai.GetTransform().Position();
    info.TargetPos = target ? target->GetDamageTargetPosition() : info.StartPos;
    info.StoppedTurnDirection = 1;
    info.OverrideMove = false;
    if (info.MotorComponent)
        info.MotorComponent->ApplyDefaultProperties(ChaseSpeedFactor, TurnSpeed, Acceleration);
    CalculateUnitModifiers(info);
}

// -1, 2, -3, 4: side by side in turn, and ever further out.
void AIMovementBehavior_FollowForever::CalculateUnitModifiers(UnitBehaviorInfo& info) {
    info.ForwardUnitModifier = info.LateralUnitModifier = UserCount() % 2 == 1 ? -UserCount() : UserCount();
}

// The checks here let PlaceAround and its overrides rely on a target and at least one user.
Vec3 AIMovementBehavior_FollowForever::GetFollowPosition(const IBrinkoAI& ai) {
    const UnitBehaviorInfo& info = *ai.BehaviorInfo;
    if (Entities.empty() || !info.TargetFollow)
        return ai.GetDamageTargetPosition() + ai.GetTransform().Forward() * StraightAhead;
    return PlaceAround(info.TargetFollow->GetTransform(), info);
}

Vec3 AIMovementBehavior_FollowForever::PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) {
    const int step = info.ForwardUnitModifier;
    // The sign of the step picks the side and its size the distance ahead. With the default
    // spacings and offsets, step -3 lies 0.75 - 0.5 = 0.25 to port and 0.75 + 0.5 = 1.25 ahead.
    return StepsFrom(target, step, std::abs(step)) + target.Right() * LateralOffset;
}

Vec3 AIMovementBehavior_FollowForever::StepsFrom(const SceneObject& target, int lateralSteps, int forwardSteps) const {
    return target.Position() + target.Right() * (LateralSpacing * LateralFollowDistance * lateralSteps) +
           target.Forward() * (ForwardSpacing * ForwardFollowDistance * forwardSteps + ForwardOffset);
}

// The trigger is required because CheckForLost reads its bounds without testing it.
bool AIMovementBehavior_FollowForever::CanSail(const IBrinkoAI& ai) {
    return ai.GetTargetAllocationTrigger() && ai.BehaviorInfo->MotorComponent;
}

void AIMovementBehavior_FollowForever::ProcessMove(float phase, IBrinkoAI& ai) {
    // SailHome makes a unit kinematic on arrival, so from then on it stays put here until that
    // flag is cleared.
    if (const Body* body = ai.RigidbodyComponent(); (body && body->IsKinematic) || !ai.BehaviorInfo->MotorComponent)
        return;
    Helm helm(ai);
    if (helm.Info.OverrideMove || !ai.IsAggro())
        return ProcessOverrideMove(helm);
    if (!CanSail(ai))
        return;

    // Checked before the choice below, so that a unit which loses or regains contact changes its
    // course in the same frame.
    if (IsLostCheckDue(phase))
        CheckForLost(ai);
    if (helm.Info.IsLost)
        FollowTrail(helm);
    else
        KeepStation(helm);
    AvoidLandAndSail(helm);
}

void AIMovementBehavior_FollowForever::ProcessOverrideMove(Helm& helm) {
    if (helm.Unit.IsCampBoss() && !helm.Unit.IsTargetable())
        return ReturnHome(helm);
    helm.KeepHeading();
}

void AIMovementBehavior_FollowForever::SailHome(Helm& helm, std::optional<Vec3> targetWhenDeflected) const {
    helm.EaseTargetTo(helm.Info.StartPos, TargetLerpSpeed);
    // The distance is capped at DistanceThreshold, which must therefore exceed HomeRadius, or a
    // unit would count as home wherever it was.
    const float distance = std::min(Distance(helm.Position(), helm.Info.StartPos), DistanceThreshold);
    SetCourse(helm, distance, DistanceThreshold, HomewardPace);
    if (ViewToTargetObstructed(helm))
        helm.Deflect(helm.Unit.GetDamageTargetPosition(), LookoutRange, targetWhenDeflected);
    helm.Sail();

    if (distance <= HomeRadius) {
        helm.DropAnchor();
        helm.Unit.RigidbodyComponent()->IsKinematic = true;
    }
}

bool AIMovementBehavior_FollowForever::IsLostCheckDue(float phase) const {
    // The phase must come in whole hundredths for this equality to hit. Four checks a second give
    // an interval of 0.25, so a check is due at 0, 0.25, 0.5 and so on.
    return std::fmod(phase, Round(100.f / static_cast<float>(LostChecksPerSecond)) / 100) == 0;
}

// Contact means that the two allocation triggers' bounds overlap. If the target is missing, sunk
// or not targetable, the last verdict stands.
void AIMovementBehavior_FollowForever::CheckForLost(IBrinkoAI& ai) {
    UnitBehaviorInfo& info = *ai.BehaviorInfo;
    const IDamageable* target = info.TargetFollow;
    if (!target || target->Health() < 1 || !target->IsTargetable() || !target->GetTargetAllocationTrigger())
        return;

    if (ai.GetTargetAllocationTrigger()->WorldBounds().Overlaps(target->GetTargetAllocationTrigger()->WorldBounds()))
        info.IsLost = false;
    else if (!std::exchange(info.IsLost, true))
        info.WaypointIdx = NearestTrailIndex(ai.GetTransform().Position());
    else if (const Ref<CapsuleCollider> hull = ai.GetDamageCollider();
             hull && hull->WorldBounds().Contains(TrailPoint(info.WaypointIdx)))
        --info.WaypointIdx;
}

// Target and speed are set at once, not eased. KeepStation puts the normal handling back when
// contact returns, and eases the speed from there.
void AIMovementBehavior_FollowForever::FollowTrail(Helm& helm) const {
    helm.Info.TargetPos = TrailPoint(helm.Info.WaypointIdx);
    helm.Motor().MaxSpeed = MoveSpeedWhileLost;
    helm.Motor().TurnSpeed = TurnSpeedWhileLost;
    helm.Motor().Acceleration = AccelerationWhileLost;
    helm.SteerForTarget();
}

void AIMovementBehavior_FollowForever::KeepStation(Helm& helm) {
    helm.EaseTargetTo(GetFollowPosition(helm.Unit), TargetLerpSpeed);
    const float distance = DistanceTo(helm.Hull, helm.Info.TargetPos);
    const bool facing = IsForwardFacingTarget(helm.Hull, helm.Info.TargetPos, FacingWhileFollowing);
    EaseSpeedTo(helm, LayCourse(helm, distance, DistanceThreshold, Pace(helm), facing));
}

float AIMovementBehavior_FollowForever::Pace(const Helm& helm) const {
    return helm.TargetPace();
}

// At a pace of 4 with the default factors, the station speed is 3 and the chase speed 4.4, so a
// facing unit 3 away out of 6 gets 3.7. One that faces away at 1.5 slows to 2.625 and turns with
// half the rudder.
float AIMovementBehavior_FollowForever::LayCourse(Helm& helm, float distance, float fullAt, float pace,
                                                  bool facing) const {
    const float station = pace * MaintainSpeedFactor;
    const float urgency = InverseLerp(0, fullAt, distance);
    // Must come before the rudder is scaled below, since it lays the rudder that is scaled.
    helm.SteerForTarget();
    if (facing || std::min(distance, fullAt) >= CloseRange)
        return Lerp(station, pace * ChaseSpeedFactor, urgency);
    helm.Rudder *= CloseProximityTurnSpeed;
    return Lerp(station, station * CloseProximityMaintainSpeedFactor, urgency);
}

void AIMovementBehavior_FollowForever::SetCourse(Helm& helm, float distance, float fullAt, float pace) const {
    helm.Motor().MaxSpeed = LayCourse(helm, distance, fullAt, pace, helm.Bearing() >= FacingRoughly);
    ApplyHandling(helm);
}

void AIMovementBehavior_FollowForever::EaseSpeedTo(Helm& helm, float speed) const {
    // Closes a share of the gap each frame: with an Acceleration of 1 and 60 frames a second,
    // about a sixtieth.
    helm.Motor().MaxSpeed = Lerp(helm.Motor().MaxSpeed, speed, Acceleration * Time::Delta());
    ApplyHandling(helm);
}

void AIMovementBehavior_FollowForever::ApplyHandling(Helm& helm) const {
    helm.Motor().TurnSpeed = TurnSpeed;
    helm.Motor().Acceleration = Acceleration;
}

// Looks towards the followed unit itself, not the place beside it; TargetPos serves when there is
// no such point.
bool AIMovementBehavior_FollowForever::ViewToTargetObstructed(const Helm& helm) const {
    return helm.IsLandBetween(helm.FollowTargetPoint().value_or(helm.Info.TargetPos));
}

void AIMovementBehavior_FollowForever::AvoidLandAndSail(Helm& helm) {
    if (ViewToTargetObstructed(helm))
        helm.Deflect(helm.Position(), LookoutRange, helm.FollowTargetPoint());
    helm.Sail();
}

// TargetPos is not moved here, so the caller must set it first. At the target point the speed
// equals the target's pace; halfway to the threshold a chaseFactor of 2 gives one and a half times
// that.
void AIMovementBehavior_FollowForever::Charge(Helm& helm, float chaseFactor) const {
    const float urgency = InverseLerp(0, DistanceThreshold, Distance(helm.Position(), helm.Info.TargetPos));
    EaseSpeedTo(helm, helm.TargetPace() * Lerp(1, chaseFactor, urgency));
    helm.SteerForTarget();
    if (ViewToTargetObstructed(helm))
        helm.Deflect(helm.Unit.GetDamageTargetPosition(), LookoutRange, helm.FollowTargetPoint());
    helm.Sail();
}

} // namespace skerrow
