/*
 * Launches arcing projectiles, singly or as a delayed series, at a target or at a fixed point.
 * Every launch takes a shot from the pool, applies its properties, has Load equip, place and
 * activate it, and then sets it flying. For a target, PlanFlight works out time, height and aim,
 * and Release turns that plan into a homing or a ballistic flight. Load must come before the
 * flight starts, since the flight sets out from wherever Load has put the shot.
 */
#include "game/attacks/LaunchProjectile.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Combat.h"
#include "game/ship/Ship.h"
#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

namespace {

// The accuracy an enemy's shot falls to when its target's health delta is zero.
constexpr float WorstAccuracy = 0.5f;

bool IsShip(const IDamageable& damageable) {
    return damageable.GetTargetType() == E_TARGETABLE_TYPE::SHIP;
}

} // namespace

REFLECT(AIAttackBehavior_LaunchProjectile, AIBehavior_Attack,
        FIELDS(PartidleFollowOnFire, ParticleFollowOnHit, ApplyStatusEffectsOnDeath, ShouldFollowTarget, RotateToPath,
               TravelTimeRange, HeightRange, Accuracy, NumProjectiles, DelayBetweenProjectiles));

// A single projectile leaves at once, but in a series even the first one waits: three with a delay
// of 0.5 leave after 0.5, 1 and 1.5 seconds. A count of zero fires nothing.
void AIAttackBehavior_LaunchProjectile::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    if (!target)
        return;
    if (NumProjectiles == 1) {
        LaunchProjectile(index, unit, *target);
        return;
    }
    // Unit and target are captured as Refs, because either may be gone by the time a delayed shot
    // is due.
    const auto launch = [this, index, firer = Ref<IBrinkoAI>(&unit), mark = Ref<IDamageable>(target)] {
        LaunchIfStillWanted(index, firer, mark);
    };
    for (int shot = 1; shot <= NumProjectiles; ++shot)
        InvokePauseable(this, launch, DelayBetweenProjectiles * static_cast<float>(shot));
}

// Each delayed shot checks again on its own, so a series stops firing once the unit or target
// dies, and holds back single shots while the target cannot be targeted.
void AIAttackBehavior_LaunchProjectile::LaunchIfStillWanted(int index, Ref<IBrinkoAI> unit, Ref<IDamageable> target) {
    if (unit && !unit->IsDead() && target && !target->IsDead() && target->IsTargetable())
        LaunchProjectile(index, *unit, *target);
}

void AIAttackBehavior_LaunchProjectile::LaunchProjectile(int index, IBrinkoAI& unit, IDamageable& target) {
    const Ref<Projectile_Smart> shot = TakeProjectile();
    if (!shot)
        return;
    // Runs before Load, which therefore has the last word on the fields that both of them set.
    ApplyProjectileProperties(*shot, unit);
    // On failure Load has already stashed the shot, so it must not be touched again.
    if (!Load(*shot, index, unit, target.GetDamageTargetPosition()))
        return;
    Release(*shot, PlanFlight(unit, target), &target, CalculateAccuracy(&unit, &target));
    shot->Self().LookAt(target.GetTransform().Position());
}

// Aims at a point instead of a target, so there is no lead, no homing and no mirrored arc. The
// accuracy is still worked out against the player; without one, the plain Accuracy is used.
void AIAttackBehavior_LaunchProjectile::FireToPosition(int index, Vec3 targetPosition, IBrinkoAI& unit) {
    const Ref<Projectile_Smart> shot = TakeProjectile();
    if (!shot)
        return;
    ApplyProjectileProperties(*shot, unit);
    if (!Load(*shot, index, unit, targetPosition))
        return;
    const Vec3 start = shot->Self().Position();
    const float distance = DistanceTo(unit.GetDamageTargetPosition(), targetPosition);
    shot->FireAtTargetSinWave(false, start, targetPosition, IsShip(unit) ? CalculateHeight(distance) : start.y,
                              CalculateTravelTime(distance), CalculateAccuracy(&unit, GameManager::GetPlayer().Get()));
    shot->Self().LookAt(targetPosition);
}

Ref<Projectile_Smart> AIAttackBehavior_LaunchProjectile::TakeProjectile() const {
    return BrinkoObjectManager::Instance->GetWeapon<Projectile_Smart>(WeaponToFire);
}

// Returns false, with the shot already stashed, when the unit has no capsule. The check stands
// first because PlaceAtMuzzle uses the capsule's radius unchecked. The shot is switched on last,
// when it is fully equipped and in place.
bool AIAttackBehavior_LaunchProjectile::Load(Projectile_Smart& shot, int index, IBrinkoAI& unit, Vec3 aim,
                                             std::optional<Vec3> flashDirection) {
    if (!unit.GetDamageCollider()) {
        Log::Error("{} can't find capsule collider", unit.GetTransform().Name);
        Stash(shot);
        return false;
    }
    shot.SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    shot.SetSFX(OnLaunchSFX, OnHitSFX, OnSplashSFX);
    shot.Self().SetLayer(unit.Layer());
    shot.RotateToPath = RotateToPath;
    shot.StatusEffects = StatusEffects;
    shot.ApplyStatusEffectsOnDeath = ApplyStatusEffectsOnDeath;
    shot.ParticleFollow = ParticleFollowOnHit;
    shot.KeepAlive = false;

    const Vec3 muzzle = unit.GetWeaponTransformAtIndex(index)->Position();
    // Has to come before the launch effect, which is played at the shot's position.
    PlaceAtMuzzle(shot.Self(), muzzle, unit, aim);
    // Only the following effect is given a direction: the one passed in, or else the level line
    // from muzzle to aim.
    if (PartidleFollowOnFire)
        unit.PlayFollowVFX(OnLaunchVFX, shot.Self().Position(), Facing(flashDirection.value_or(Flat(aim - muzzle))));
    else
        BrinkoObjectManager::Instance->PlayVFX(OnLaunchVFX, shot.Self().Position());

    // A copy, so that this shot's damage roll leaves the shared HitInfo as it was.
    DamageHitInfo hit = HitInfo;
    hit.Damage = Damage.GetRandom();
    shot.SetDamage(hit);
    // Subscribed anew for each shot taken; the handler removes itself when the shot hits.
    shot.OnProjectileHit.Add(this, &AIAttackBehavior_LaunchProjectile::OnProjectileHit);
    shot.Self().SetActive(true);
    return true;
}

void AIAttackBehavior_LaunchProjectile::PlaceAtMuzzle(SceneObject& shot, Vec3 muzzle, const IBrinkoAI& unit,
                                                      Vec3 aim) const {
    if (UseCustomTransform) {
        // Left where the pool has it, a shot would set out from the middle of the world.
        const Ref<SceneObject> launchPoint = unit.GetLaunchTransform();
        shot.SetPosition(launchPoint ? launchPoint->Position() : muzzle);
    } else if (IsShip(unit)) {
        shot.SetPosition(muzzle);
    } else {
        // Other units push the start out towards the aim by their capsule's radius, so a radius of
        // 0.5 starts the shot 0.5 units from the muzzle and not inside the unit's own body. The
        // aim is first brought to the muzzle's height, so the target's height does not tilt the
        // push.
        const Vec3 outwards = DirectionTo(unit.GetDamageTargetPosition(), WithY(aim, muzzle.y));
        shot.SetPosition(muzzle + outwards * unit.GetDamageCollider()->Radius);
    }
}

// Only gathers values and leaves the shot alone. Height stays empty for a unit that is not a ship,
// which Release reads as the shot's own starting height. Homing needs a ship as target,
// ShouldFollowTarget set and an arc that is not mirrored.
AIAttackBehavior_LaunchProjectile::Flight
AIAttackBehavior_LaunchProjectile::PlanFlight(const IBrinkoAI& unit, const IDamageable& target) const {
    const Vec3 from = unit.GetDamageTargetPosition();
    const Vec3 to = target.GetDamageTargetPosition();
    const float travelTime = CalculateTravelTimeByDistance(from, to);
    const bool mirrored = BrinkoStatics::ShouldProjectileMirrorArc(&target);
    const Ref<Body> body = target.RigidbodyComponent();
    // The aim point leads a moving target by its velocity over the whole flight: 3 units a second
    // and a travel time of 2 seconds move it 6 units on.
    return {.TravelTime = travelTime,
            .Height = IsShip(unit) ? std::optional(CalculateHeightByDistance(from, to)) : std::nullopt,
            .IsMirrored = mirrored,
            .IsHoming = !mirrored && IsShip(target) && ShouldFollowTarget,
            .AimPoint = body ? to + body->Velocity * travelTime : to};
}

// A homing shot is handed the target itself and ignores AimPoint; any other gets the fixed point
// and does not correct its course for the target.
void AIAttackBehavior_LaunchProjectile::Release(Projectile_Smart& shot, const Flight& flight, IDamageable* target,
                                                float accuracy) {
    const Vec3 start = shot.Self().Position();
    const float height = flight.Height.value_or(start.y);
    if (flight.IsHoming)
        shot.FollowTargetSinWave(start, target, height, flight.TravelTime, accuracy);
    else
        shot.FireAtTargetSinWave(flight.IsMirrored, start, flight.AimPoint, height, flight.TravelTime, accuracy);
}

void AIAttackBehavior_LaunchProjectile::OnProjectileHit(Projectile& projectile, Vec3, int, IDamageable*) {
    projectile.OnProjectileHit.Remove(this, &AIAttackBehavior_LaunchProjectile::OnProjectileHit);
}

// Only units on the enemy layer are affected by the target's health. With an Accuracy of 0.9 and a
// health delta of 0.5 the result is 0.7, and at a delta of 1 it is the full 0.9.
float AIAttackBehavior_LaunchProjectile::CalculateAccuracy(const IBrinkoAI* unit, const IDamageable* target) const {
    if (!unit || !target || unit->Layer() != LAYER_ENEMY)
        return Accuracy;
    return Lerp(WorstAccuracy, Accuracy, target->GetHealthDelta());
}

// Zero gives the start of TravelTimeRange and AttackRange.RangeEnd gives its end. With a RangeEnd
// of 10 and times from 1 to 3, an input of 5 gives 2.
float AIAttackBehavior_LaunchProjectile::CalculateTravelTime(float distance) const {
    return FloatRange::Lerp(TravelTimeRange, InverseLerp(0, AttackRange.RangeEnd, distance));
}

float AIAttackBehavior_LaunchProjectile::CalculateHeight(float distance) const {
    return FloatRange::Lerp(HeightRange, InverseLerp(0, HeightRange.RangeEnd, distance));
}

float AIAttackBehavior_LaunchProjectile::CalculateTravelTimeByDistance(Vec3 startPos, Vec3 targetPosition) const {
    return CalculateTravelTime(GetSqrDistXZ(startPos, targetPosition));
}

float AIAttackBehavior_LaunchProjectile::CalculateHeightByDistance(Vec3 startPos, Vec3 targetPosition) const {
    return CalculateHeight(GetSqrDistXZ(startPos, targetPosition));
}

} // namespace skerrow
