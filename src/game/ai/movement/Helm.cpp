#include "game/ai/movement/Helm.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/ai/groups/BrinkoUnitFacade.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/ship/BoatMotor.h"

namespace skerrow {
namespace {

/// How far ahead of the bow a ship that keeps its heading is sent.
constexpr float HeadingReach = 3;
/// A ship that has come no further than this with land in her way, for that long, with at least that much speed
/// asked of her motor, is held fast by the land.
constexpr float Headway = 0.25f;
constexpr double HeldFastAfter = 1.5;
constexpr float UnderPower = 0.5f;
/// A ship glancing off land that turns back along it, having come no nearer her target by this much for that long, only
/// paces along the shore behind which it lies: a long face sends her back and forth along it for good.
constexpr float Approach = 1;
constexpr double HeldOffAfter = 4;
/// Land that has not hidden her target for this long is behind her.
constexpr double ClearOfLand = 0.5;
/// How far along the shore she looks for open water, when she is held fast.
constexpr float ShoreLookout = 10;
/// As she works along the shore: how far off it she feels for it, and how far ahead for its next face.
constexpr float ShoreBeside = 2.5f;
constexpr float ShoreAhead = 2;
/// How quickly her way turns round the end of a face, a share of a right angle and more, in a second. It turns only
/// while she heads along it, within this cosine: coming about onto her way swings her off the face, and a way that
/// turned on meanwhile would run on ahead of her bow, round and round.
constexpr float RoundingRate = 2;
constexpr float RoundingHeading = 0.7f;
/// The most her way turns round an end without finding the shore again: a face's end is rounded within it.
constexpr float MostRounding = glm::pi<float>();

/// Along a shore with that normal, the way that keeps the land on one hand; the other hand is the opposite.
Vec3 AlongShore(Vec3 normal) {
    return Normalized(Cross(Axis::Up, Flat(normal)));
}

} // namespace

float Helm::TargetPace() const {
    return Info.TargetMotorComponent ? Info.TargetMotorComponent->CurrentSpeed : 1;
}

std::optional<Vec3> Helm::FollowTargetPoint() const {
    return Info.TargetFollow ? std::optional(Info.TargetFollow->GetDamageTargetPosition()) : std::nullopt;
}

void Helm::EaseTargetTo(Vec3 point, float rate) const {
    Info.TargetPos = Lerp(Info.TargetPos, point, rate * Time::Delta());
}

void Helm::SteerForTarget() {
    Course = Info.TargetPos;
    Rudder = Dot(Hull.Right(), DirectionTo(Hull, Info.TargetPos));
}

float Helm::Bearing() const {
    return Dot(Hull.Forward(), DirectionTo(Hull, Info.TargetPos));
}

bool Helm::IsLandBetween(Vec3 destination) const {
    const Vec3 eye = Unit.GetDamageTargetPosition();
    return Physics::CastRay(eye, destination - eye, Distance(eye, destination), STATIC_OBSTACLE_LAYER_MASK).has_value();
}

void Helm::Deflect(Vec3 origin, float range, std::optional<Vec3> newTarget) {
    const std::optional<CastHit> hit =
        Physics::CastRay(origin, Info.TargetPos - origin, range, STATIC_OBSTACLE_LAYER_MASK);
    WatchForHeldFast(hit ? &*hit : nullptr);
    const Vec3 eye = Unit.GetDamageTargetPosition();
    if (hit)
        Info.TargetPos = newTarget.value_or(Info.TargetPos);
    const std::optional<Vec3> along = Info.ShoreHand != 0 ? WorkAlongTheShore() : std::nullopt;
    if (along)
        Course = eye + *along * HeadingReach;
    else if (hit)
        Course = hit->Point + Normalized(glm::reflect(DirectionTo(eye, hit->Point), hit->Normal));
    else
        return;
    Rudder = Dot(Hull.Right(), DirectionTo(eye, Course));
}

std::optional<Vec3> Helm::WorkAlongTheShore() const {
    const float hand = static_cast<float>(Info.ShoreHand);
    const Vec3 eye = Unit.GetDamageTargetPosition();
    const Vec3 landward = Cross(Axis::Up, Info.ShoreWay) * hand;
    if (const std::optional<CastHit> beside =
            Physics::CastRay(eye, landward, ShoreBeside, STATIC_OBSTACLE_LAYER_MASK)) {
        Info.ShoreWay = AlongShore(beside->Normal) * hand;
        Info.ShoreRounded = 0;
    } else if (Dot(Flat(Hull.Forward()), Info.ShoreWay) >= RoundingHeading) {
        // Past the end of the shore's face: round it, towards the land.
        const float turn = RoundingRate * Time::Delta();
        Info.ShoreWay = Normalized(Info.ShoreWay + landward * turn);
        Info.ShoreRounded += std::atan(turn);
        if (Info.ShoreRounded > MostRounding) {
            // No shore within reach: she is off it, and glances off the land as any ship does, watched afresh.
            Info.ShoreHand = 0;
            Info.HeadwayMark = Flat(Position());
            Info.HeadwaySince = Info.ApproachSince = Time::Now();
            return std::nullopt;
        }
    }
    // Land across her way is the next face, round the inside of a bend.
    if (const std::optional<CastHit> ahead =
            Physics::CastRay(eye, Info.ShoreWay, ShoreAhead, STATIC_OBSTACLE_LAYER_MASK)) {
        Info.ShoreWay = AlongShore(ahead->Normal) * hand;
        Info.ShoreRounded = 0;
    }
    return Info.ShoreWay;
}

void Helm::WatchForHeldFast(const CastHit* hit) const {
    const double now = Time::Now();
    const Vec3 here = Flat(Position());
    // Land met afresh starts a fresh watch.
    const bool fresh = now - Info.LastObstructed > ClearOfLand;
    if (fresh)
        Info.ShoreHand = 0;
    Info.LastObstructed = now;
    const BoatMotor& motor = Motor();
    const bool underPower = motor.CanMove && !Info.IsStopped && motor.MaxSpeed * motor.MaxSpeedModifier >= UnderPower;
    const bool landInTheWay = hit || Info.ShoreHand != 0;
    const float toTarget = Distance(here, Flat(Info.TargetPos));
    if (fresh || Info.ShoreHand != 0 || toTarget < Info.NearestApproach - Approach) {
        Info.NearestApproach = toTarget;
        Info.ApproachSince = now;
        Info.GlanceWay = {};
    }
    const bool turnedBack = hit && Info.ShoreHand == 0 && TurnsBackAlong(*hit);
    if (turnedBack && underPower && now - Info.ApproachSince > HeldOffAfter) {
        TakeToTheShore(hit->Normal);
    } else if (fresh || !landInTheWay || !underPower || Distance(here, Info.HeadwayMark) > Headway) {
        Info.HeadwayMark = here;
        Info.HeadwaySince = now;
    } else if (now - Info.HeadwaySince <= HeldFastAfter) {
        return;
    } else if (Info.ShoreHand == 0) {
        TakeToTheShore(hit->Normal);
    } else {
        Info.ShoreHand = -Info.ShoreHand;
        Info.ShoreWay = -Info.ShoreWay;
        Info.ShoreRounded = 0;
        Info.HeadwaySince = now;
    }
}

bool Helm::TurnsBackAlong(const CastHit& hit) const {
    const Vec3 along = AlongShore(hit.Normal);
    const float running = Dot(Normalized(Flat(Hull.Forward())), along);
    // Only a run along the face, close enough to work along it from there.
    if (std::abs(running) < RoundingHeading || hit.Distance > ShoreBeside)
        return false;
    const Vec3 way = running > 0 ? along : -along;
    return Dot(std::exchange(Info.GlanceWay, way), way) < 0;
}

void Helm::TakeToTheShore(Vec3 normal) const {
    Info.ShoreHand = OpenerHand(normal);
    Info.ShoreWay = AlongShore(normal) * static_cast<float>(Info.ShoreHand);
    Info.ShoreRounded = 0;
    Info.HeadwayMark = Flat(Position());
    Info.HeadwaySince = Time::Now();
}

int Helm::OpenerHand(Vec3 normal) const {
    const Vec3 eye = Unit.GetDamageTargetPosition();
    const auto room = [&](Vec3 way) {
        const std::optional<CastHit> hit = Physics::CastRay(eye, way, ShoreLookout, STATIC_OBSTACLE_LAYER_MASK);
        return hit ? hit->Distance : ShoreLookout;
    };
    const Vec3 way = AlongShore(normal);
    const float ahead = room(way);
    const float behind = room(-way);
    if (ahead != behind)
        return ahead > behind ? 1 : -1;
    return Dot(way, Info.TargetPos - eye) >= 0 ? 1 : -1;
}

void Helm::Sail() const {
    if (BrinkoUnitFacade* facade = Info.Facade.Get())
        return facade->Order(Course, Motor().MaxSpeed);
    Motor().Turn(Rudder);
    Motor().ProcessMove();
}

void Helm::KeepHeading() const {
    if (BrinkoUnitFacade* facade = Info.Facade.Get())
        return facade->Order(Position() + Hull.Forward() * HeadingReach, Motor().MaxSpeed);
    Motor().ProcessMove();
}

void Helm::DropAnchor() const {
    Unit.RigidbodyComponent()->Velocity = {};
    Info.OverrideMove = false;
    Unit.UnAggro();
}

} // namespace skerrow
