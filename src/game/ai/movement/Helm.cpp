#include "game/ai/movement/Helm.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/ship/BoatMotor.h"

namespace skerrow {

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
    Rudder = Dot(Hull.Right(), DirectionTo(eye, hit->Point + glancing));
}

void Helm::Sail() const {
    Motor().Turn(Rudder);
    Motor().ProcessMove();
}

void Helm::DropAnchor() const {
    Unit.RigidbodyComponent()->Velocity = {};
    Info.OverrideMove = false;
    Unit.UnAggro();
}

} // namespace skerrow
