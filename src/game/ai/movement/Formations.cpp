/*
 * Works out where units stand in each kind of formation. CalculateUnitModifiers runs once when a
 * unit joins, already counted, and turns UserCount into forward and lateral steps. PlaceAround
 * later turns those steps into a point near the target, adding any sway or rotation from the
 * clock. When a unit leaves, its steps may pass to another, while XOffset and ZOffset stay with
 * their unit. The base GetFollowPosition guarantees a target and a non-empty list before
 * PlaceAround is called.
 */
#include "game/ai/movement/Formations.h"

#include "engine/base/Random.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/managers/GameManager.h"

namespace skerrow {
namespace {

/// How far ahead a file leader with nobody to follow sets its course.
constexpr float StraightAhead = 3;

float Now() {
    return static_cast<float>(Time::Now());
}

void GivePlace(UnitBehaviorInfo& info, int forward, int lateral) {
    info.ForwardUnitModifier = forward;
    info.LateralUnitModifier = lateral;
}

/// A close escort whose target has sunk makes for the player instead.
Vec3 UnlessTargetSank(const UnitBehaviorInfo& info, Vec3 place) {
    return info.TargetFollow->Health() > 0 || !GameManager::GetPlayer() ? place : GameManager::GetPlayerPosition();
}

} // namespace

REFLECT(AIMovementBehavior_BackDiamond, AIMovementBehavior_FollowForever);
REFLECT(AIMovementBehavior_VFormation, AIMovementBehavior_FollowForever, FIELDS(Offset, PingPongSpeed, PingPongLength));
REFLECT(AIMovementBehavior_SingleFile, AIMovementBehavior_FollowForever,
        FIELDS(FormationType, OscillationType, RandomOffset, OsciallationPeriod, OscillationPeak,
               OscillationLateralOffset));
REFLECT(AIMovementBehavior_Healer, AIMovementBehavior_FollowForever);
REFLECT(AIMovementBehavior_Melee, AIMovementBehavior_FollowForever);
REFLECT(AIMovementBehavior_Kraken_Arm, AIMovementBehavior_FollowForever, FIELDS(FollowRadius));
REFLECT(AIMovementBehavior_Kraken_Head, AIMovementBehavior_FollowForever);
REFLECT(AIMovementBehavior_CircleAround, AIMovementBehavior_FollowForever,
        FIELDS(Radius, RotationRate, UseRelativePosition, OffsetRadius, ForwardDirection, RightDirection));
REFLECT(AIMovementBehavior_Guards, AIMovementBehavior_CircleAround);
REFLECT(AIMovementBehavior_BasicBash, AIMovementBehavior_FollowForever, FIELDS(ChaseToTargetFactor));
REFLECT(AIMovementBehavior_CircleBash, AIMovementBehavior_CircleAround, FIELDS(ChaseToTargetFactor));

void AIMovementBehavior_BackDiamond::CalculateUnitModifiers(UnitBehaviorInfo& info) {
    const int count = UserCount();
    // Users 1, 4, 7 and so on stand in the middle, and the two after each form a pair.
    if (count % 3 == 1)
        return GivePlace(info, count, 0);
    // If the flag is false when a pair starts, users 2 and 3 get -2 and 2, and users 5 and 6 get
    // -5 and 5. It flips twice a pair, so the next one starts alike.
    const int step = PosModifier ? count - 1 : -count;
    PosModifier = !PosModifier;
    GivePlace(info, step, step);
}

Vec3 AIMovementBehavior_BackDiamond::PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) {
    return StepsFrom(target, info.LateralUnitModifier, std::abs(info.ForwardUnitModifier));
}

void AIMovementBehavior_VFormation::Initialize(IBrinkoAI& ai) {
    AIMovementBehavior_FollowForever::Initialize(ai);
    ai.BehaviorInfo->XOffset = Offset.GetRandom();
}

Vec3 AIMovementBehavior_VFormation::PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) {
    const int step = info.ForwardUnitModifier;
    // The two nearest the leader stand wider apart.
    const float side = (LateralSpacing + (std::abs(step) <= 2 ? LateralFollowDistance : 0)) * step;
    // Sways between XOffset and PingPongLength: with 1 and 3 it runs from 1 to 3 and back.
    // Different offsets give runs of different lengths, so units drift out of step.
    const float sway = info.XOffset + PingPong(Now() * PingPongSpeed, PingPongLength - info.XOffset);
    return StepsFrom(target, 0, std::abs(step)) + target.Right() * (side + sway);
}

void AIMovementBehavior_SingleFile::ResetMovementProperties() {
    AIMovementBehavior_FollowForever::ResetMovementProperties();
    // LATERAL_STAGGERED counts its rows here, so without the reset the next battle's first row
    // would start further ahead.
    ForwardPosition = 0;
}

Vec3 AIMovementBehavior_SingleFile::GetFollowPosition(const IBrinkoAI& ai) {
    if (UserCount() > 0 && ai.BehaviorInfo->TargetFollow)
        return AIMovementBehavior_FollowForever::GetFollowPosition(ai);
    const SceneObject& hull = ai.GetTransform();
    return hull.Position() + hull.Forward() * StraightAhead;
}

void AIMovementBehavior_SingleFile::CalculateUnitModifiers(UnitBehaviorInfo& info) {
    using enum E_SINGLE_FILE_FORMATION;
    const int count = UserCount();
    const bool odd = count % 2 == 1;
    switch (FormationType) {
    case NONE: AIMovementBehavior_FollowForever::CalculateUnitModifiers(info); break;
    // Each user has a row of its own, on alternating sides: (1, -1), (2, 1), (3, -1).
    case FORWARD: GivePlace(info, count, odd ? -1 : 1); break;
    case LATERAL:
    // Pairs stand abreast, with a row left free between them: (1, -1), (1, 1), (3, -1), (3, 1).
    case FORWARD_STAGGERED: GivePlace(info, odd ? count : count - 1, odd ? -1 : 1); break;
    // The row advances after each even user. From 0 the places are (0, 1), (0, -1), (1, 3), (1,
    // -3).
    case LATERAL_STAGGERED: GivePlace(info, odd ? ForwardPosition : ForwardPosition++, odd ? count : 1 - count); break;
    }
    if (RandomOffset)
        info.XOffset = Random.Float(0, Pi / 2);
}

Vec3 AIMovementBehavior_SingleFile::PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) {
    const float side = Sign(static_cast<float>(info.LateralUnitModifier));
    return StepsFrom(target, info.LateralUnitModifier, info.ForwardUnitModifier) +
           target.Right() * (LateralOffset + Oscillation(side, info.XOffset) + side * OscillationLateralOffset);
}

float AIMovementBehavior_SingleFile::Oscillation(float side, float phase) const {
    // OsciallationPeriod multiplies the time, so a larger value swings faster: Pi gives one full
    // swing in 2 seconds.
    const float wave = OscillationPeak * std::sin(OsciallationPeriod * (Now() + phase));
    switch (OscillationType) {
    case E_OSCILLATION_TYPE::STANDARD: return wave;
    // The two sides swing in opposite directions, so the file widens and narrows.
    case E_OSCILLATION_TYPE::MIRROR: return side * wave;
    // Only the sign of the wave counts, so the size of OscillationPeak has no effect.
    case E_OSCILLATION_TYPE::SQUARE: return side * Sign(wave);
    default: return 0;
    }
}

Vec3 AIMovementBehavior_Healer::PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) {
    // Steps sideways by whole LateralFollowDistance, without LateralSpacing.
    const float side = LateralFollowDistance * info.LateralUnitModifier + LateralOffset;
    return UnlessTargetSank(info, StepsFrom(target, 0, 0) + target.Right() * side);
}

Vec3 AIMovementBehavior_Melee::PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) {
    // The steps are ignored, so all users of one target share the point astern of it.
    return UnlessTargetSank(info, target.Position() - target.Forward() * ForwardOffset);
}

void AIMovementBehavior_Kraken_Arm::CalculateUnitModifiers(UnitBehaviorInfo& info) {
    // Steps start at 0, so the first arm sits at angle 0 of the ring.
    GivePlace(info, UserCount() - 1, UserCount() - 1);
}

Vec3 AIMovementBehavior_Kraken_Arm::PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) {
    const int step = info.ForwardUnitModifier;
    // Divides the ring by the present number of users, so the arms spread out again when one joins
    // or leaves. With four, step 1 lies at 90 degrees.
    const float arc = 2 * Pi / UserCount();
    const Vec3 onRing(std::cos(arc * std::abs(step)), 0, std::sin(arc * std::abs(info.LateralUnitModifier)));
    return StepsFrom(target, step, std::abs(step)) + onRing * FollowRadius;
}

void AIMovementBehavior_CircleAround::CalculateUnitModifiers(UnitBehaviorInfo& info) {
    GivePlace(info, UserCount(), UserCount());
    // The height of the jitter is dropped, which keeps the circle level with the target.
    const Vec3 jitter = Random.InsideSphere() * OffsetRadius;
    info.XOffset = jitter.x;
    info.ZOffset = jitter.z;
}

Vec3 AIMovementBehavior_CircleAround::PlaceAround(const SceneObject& target, const UnitBehaviorInfo& info) {
    // Users are spaced evenly and turn together, at half a turn a second for a RotationRate of 1.
    // Of four users, the second is half a circle from the fourth.
    const float angle = 2 * Pi / UserCount() * info.ForwardUnitModifier + Now() * Pi * RotationRate;
    // With relative axes the circle turns along with the target; otherwise its axes stay fixed.
    // The jitter is in world axes either way.
    const Vec3 right = UseRelativePosition ? target.Right() : RightDirection;
    const Vec3 forward = UseRelativePosition ? target.Forward() : ForwardDirection;
    return target.Position() + Vec3(info.XOffset, 0, info.ZOffset) +
           right * (LateralOffset + std::cos(angle) * Radius * LateralFollowDistance * LateralSpacing) +
           forward * (ForwardOffset + std::sin(angle) * Radius * ForwardFollowDistance * ForwardSpacing);
}

void AIMovementBehavior_Guards::CheckForLost(IBrinkoAI& ai) {
    // Cleared without looking at contact, so a guard keeps to its circle instead of taking up the
    // trail.
    ai.BehaviorInfo->IsLost = false;
}

} // namespace skerrow
