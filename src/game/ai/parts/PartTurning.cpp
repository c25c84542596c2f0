/*
 * Turns parts towards a target by a share of the remaining angle each frame, so they ease in. Two
 * of the components are driven from outside through ProcessAttack, while the third reads its
 * unit's target in its own update. Mounts with a view cone can fall back to a stored pose; a
 * turret instead clamps its goal to limits about a rest direction. A turret inside a stronghold
 * also hands it a callback that spins the barrels.
 */
#include "game/ai/parts/PartTurning.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/ListExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/structures/Structure_Stronghold.h"

namespace skerrow {
namespace {

constexpr float BarrelSpinPerFrame = 30;
constexpr float SpinUpSeconds = 1;

Vec3 AxisOf(const SceneObject& object, E_DIRECTION direction) {
    switch (direction) {
    case E_DIRECTION::UP: return object.Up();
    case E_DIRECTION::DOWN: return -object.Up();
    case E_DIRECTION::LEFT: return -object.Right();
    case E_DIRECTION::RIGHT: return object.Right();
    case E_DIRECTION::FORWARD: return object.Forward();
    case E_DIRECTION::BACKWARD: return -object.Forward();
    // NONE has no axis and gives a zero vector.
    default: return {};
    }
}

} // namespace

REFLECT_RECORD(RotateInformation, FIELDS(TransformComponent, Direction, TurnSpeed, ViewAngle));
REFLECT(RotateTowardsTarget, Component, FIELDS(AlwaysRotate, RotateToStart, UseGround, Rotations, ShouldRotate));

void RotateTowardsTarget::OnCreate() {
    ParentDamageable = GetDamageable(Self());
    // Saved in local space, before any turning, so the way back to rest follows the unit as it
    // moves and turns.
    for (RotateInformation& mount : Rotations)
        if (mount.TransformComponent)
            mount.StartRotation = mount.TransformComponent->LocalRotation();
}

void RotateTowardsTarget::ProcessAttack(int index, IDamageable* target) {
    if (!IsValidIndex(Rotations, index) || !ShouldRotate || !ParentDamageable || !target)
        return;
    const RotateInformation& mount = Rotations[index];
    SceneObject* part = mount.TransformComponent;
    if (!part)
        return;

    // The heading runs between the two units' target points, not from the mount, so the cone check
    // does not change as the mount swings.
    const Vec3 heading = target->GetDamageTargetPosition() - ParentDamageable->GetDamageTargetPosition();
    const Vec3 direction = Normalized(UseGround ? Flat(heading) : heading);
    const float offAxis = AngleBetween(direction, AxisOf(ParentDamageable->GetTransform(), mount.Direction));
    // With TurnSpeed 3 and a frame of 0.02 seconds, blend is 0.06, or 6% of the remaining turn.
    const float blend = mount.TurnSpeed * Time::Delta();
    // ViewAngle spans both sides of the axis: at 90, a target 40 degrees off is tracked and one 50
    // degrees off is not, unless AlwaysRotate is set.
    if (AlwaysRotate || offAxis <= mount.ViewAngle * 0.5f)
        part->SetRotation(Slerp(part->Rotation(), Facing(direction), blend));
    else if (RotateToStart)
        part->SetLocalRotation(Slerp(part->LocalRotation(), mount.StartRotation, blend));
}

REFLECT(TurretRotation, Component,
        FIELDS(TurretBase, TurretBarrels, TurretMesh, TurnRate, LeftTraverse, RightTraverse, Elevation, Depression,
               ShouldRotate));

void TurretRotation::ProcessAttack(int, IDamageable* target) {
    if (!ShouldRotate || !target || target->Health() <= 0 || !TurretBase || !TurretBarrels)
        return;
    const Vec3 aim = target->GetDamageTargetPosition();
    const Vec3 bearing = Self().ToLocal(aim);
    // The base turns first, because the barrels' aim below is measured in the base's space.
    // Dropping the height keeps this turn level, and the sign of x picks the limit for that side.
    Swing(*TurretBase, -Axis::Forward, Flat(bearing), bearing.x >= 0 ? RightTraverse : LeftTraverse);
    const Vec3 rise = TurretBase->ToLocal(aim);
    // Zeroing x leaves pitch alone, so the barrels do not make up for a target beyond the base's
    // traverse.
    Swing(*TurretBarrels, Axis::Forward, {0, rise.y, rise.z}, rise.y > 0 ? Elevation : Depression);
}

void TurretRotation::Swing(SceneObject& part, Vec3 rest, Vec3 wanted, float limit) const {
    // The limit is held on the goal, not on the current pose: a target 90 degrees off with a limit
    // of 60 gives a goal 60 degrees from rest, which the part then eases towards.
    const Quat goal = Facing(RotateTowards(rest, wanted, limit, 0));
    part.SetLocalRotation(Lerp(part.LocalRotation(), goal, TurnRate * Time::Delta()));
}

Routine TurretRotation::JoinStronghold() {
    co_await Seconds(1);
    // Outside a stronghold no callback is set, and the barrels do not spin.
    if (auto* stronghold = Self().GetInParents<Structure_Stronghold>())
        stronghold->SetWeaponAttackAction(E_STRONGHOLD_AMMO_TYPE::TOP, {this, [this] { StartRoutine(SpinBarrels()); }});
}

Routine TurretRotation::SpinBarrels() {
    co_await Seconds(SpinUpSeconds);
    const Ref<ParticleEmitter> muzzle = TurretBarrels->GetInChildren<ParticleEmitter>(Inactive::Include);
    if (!muzzle || muzzle->Bursts.empty())
        co_return;
    const Burst burst = muzzle->Bursts.front();
    // Interval 0.1, count 2 and cycles 10 give 2 seconds of spin.
    const float firingTime = burst.Interval * static_cast<float>(burst.Count * burst.Cycles);
    BrinkoDebug::Log(fmt::format("Particle emit Time: {}", firingTime));
    for (float t = 0; t < firingTime; t += Time::Delta()) {
        // Waiting here, before the clock advances, keeps paused time out of the spin.
        co_await GameManager::WhilePaused();
        if (TurretMesh && muzzle->IsEmitting())
            TurretMesh->Rotate({0, 0, BarrelSpinPerFrame});
        co_await NextFrame();
    }
}

REFLECT(RotateToForwardDirection, Component, FIELDS(RotationSpeed));

void RotateToForwardDirection::OnCreate() {
    Entity = Self().GetInParents<IBrinkoAI>();
}

void RotateToForwardDirection::OnUpdate() {
    if (!Entity || Entity->IsDead())
        return;
    const IDamageable* target = Entity->BehaviorInfo->TargetAttack;
    if (!target || target->IsDead())
        return;
    const Vec3 direction = DirectionToFlat(Self(), target->GetTransform());
    Self().SetRotation(Facing(Lerp(Self().Forward(), direction, RotationSpeed * Time::Delta())));
}

} // namespace skerrow
