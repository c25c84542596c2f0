/*
 * Circles a target by easing the body's velocity towards forward flight plus a sideways slip,
 * while the nose keeps turning to the target. The slip is drawn once, in Initialize, after the
 * base class has registered the unit. The normal move writes the velocity itself; only the
 * override move goes through the motor's handling and the helm's Sail.
 */
#include "game/ai/movement/AircraftMovement.h"

#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/ai/movement/Helm.h"
#include "game/core/BrinkoStatics.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/ship/Ship.h"

namespace skerrow {

REFLECT(AIMovementBehavior_Aircraft, AIMovementBehavior_FollowForever,
        FIELDS(ChaseSpeed, RotationSpeed, MaxXRotation, RotateAroundSpeed));

void AIMovementBehavior_Aircraft::Initialize(IBrinkoAI& ai) {
    AIMovementBehavior_FollowForever::Initialize(ai);
    const float speed = RotateAroundSpeed.GetRandom();
    // A positive speed slips to the hull's right, a negative one to its left.
    ai.BehaviorInfo->RotateAroundSpeed = BrinkoStatics::RandomBool() ? speed : -speed;
}

void AIMovementBehavior_Aircraft::ProcessMove(float, IBrinkoAI& ai) {
    Body& body = *ai.RigidbodyComponent();
    body.IsKinematic = false;
    Helm helm(ai);
    if (helm.Info.OverrideMove)
        return ProcessOverrideMove(helm);
    if (!CanSail(ai) || helm.Info.IsStopped)
        return;

    // Not flown towards, but kept current for the way home.
    helm.EaseTargetTo(GetFollowPosition(ai), TargetLerpSpeed);

    const IDamageable* goal = helm.Info.TargetFollow;
    if (!goal || goal->Health() <= 0)
        goal = GameManager::GetPlayer();
    // With no living target and no player it keeps its heading and flies straight on.
    if (goal)
        TurnTowards(helm.Hull, goal->GetTransform().Position());
    const Vec3 course = helm.Hull.Forward() * ChaseSpeed + helm.Hull.Right() * helm.Info.RotateAroundSpeed;
    body.Velocity = Lerp(body.Velocity, course, TargetLerpSpeed * Time::Delta());
}

void AIMovementBehavior_Aircraft::TurnTowards(SceneObject& aircraft, Vec3 goal) const {
    const Quat wanted = LookDirection(aircraft.Position(), goal);
    // Through DeltaAngle a pitch of 350 degrees reads as -10, which the clamp raises to 0.
    Vec3 angles = ToEuler(Slerp(aircraft.Rotation(), wanted, RotationSpeed * Time::Delta()));
    // It never noses up.
    angles.x = Clamp(DeltaAngle(0, angles.x), 0, MaxXRotation);
    aircraft.SetEuler(angles);
}

void AIMovementBehavior_Aircraft::ProcessOverrideMove(Helm& helm) {
    helm.EaseTargetTo(helm.Info.StartPos, TargetLerpSpeed);
    ApplyHandling(helm);
    helm.SteerForTarget();
    helm.Sail();
}

} // namespace skerrow
