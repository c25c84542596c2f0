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
    if (!hit)
        return;
    const Vec3 eye = Unit.GetDamageTargetPosition();
    const Vec3 glancing = Normalized(glm::reflect(DirectionTo(eye, hit->Point), hit->Normal));
    Info.TargetPos = newTarget.value_or(Info.TargetPos);
    Course = hit->Point + glancing;
    Rudder = Dot(Hull.Right(), DirectionTo(eye, Course));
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
