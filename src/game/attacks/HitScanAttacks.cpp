/*
 * Carries out the attacks that strike at once or along a line: a timed burst of direct hits, a led
 * bullet, a ray, a chaining beam and a charged beam. Apart from the burst, each Attack takes a
 * weapon from BrinkoObjectManager, gives it the unit's layer and a damage roll, switches it on and
 * leaves the rest to the weapon. A weapon that was taken but cannot be launched has to be stashed
 * before returning. The burst takes no weapon: it runs as a routine on the GameManager and hits
 * the target itself. The burst and the ray ignore the target they are passed and read the unit's
 * TargetAttack.
 */
#include "game/attacks/HitScanAttacks.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/beams/ChargedBeam.h"
#include "game/weapons/beams/Projectile_Beam.h"

namespace skerrow {

namespace {

/// A sniper's bullet is aimed this share of the target's capsule radius above its middle.
constexpr float SniperAimRise = 0.35f;
// At the default BulletSpeed of 15 this leaves a trail of about 12 units.
constexpr float SniperTrailSeconds = 0.8f;

/// A beam from a ship leaves this share of its hull ahead of the middle.
constexpr float BeamFlankLead = 0.25f;

// The charged beam has no tunable fields of its own, so these values hold for every unit that
// fires it.
constexpr float ChargedBeamRadius = 1;
constexpr float ChargedBeamWidth = 0.5f;
constexpr float ChargedBeamRange = 10;
constexpr float ChargedBeamSeconds = 3;

Vec3 RaisedBy(Vec3 point, float rise) {
    return point + Axis::Up * rise;
}

// Zero when there is no capsule, so that callers can add or scale the radius without a check of
// their own.
float CapsuleRadius(const IDamageable& damageable) {
    const Ref<CapsuleCollider> capsule = damageable.GetDamageCollider();
    return capsule ? capsule->Radius : 0;
}

} // namespace

REFLECT(AIAttackBehavior_InstantHit, AIBehavior_Attack, FIELDS(NumAttacks, TimeBetweenAttacks));
REFLECT(AIAttackBehavior_Sniper, AIBehavior_Attack, FIELDS(HeightOffset, BulletSpeed, CanHitMultipleTargets));
REFLECT(AIAttackBehavior_LaunchRaycast, AIBehavior_Attack, FIELDS(RaycastConfig));
REFLECT(AIAttackBehavior_LaunchBeam, AIBehavior_Attack,
        FIELDS(MoveTime, StayTime, Offset, MaxNumTargets, MaxChainDistance, DamageFactorReduction, LineWidthReduction));
REFLECT(AIAttackBehavior_ChargedBeam, AIBehavior_Attack);

void AIAttackBehavior_InstantHit::Attack(int index, IBrinkoAI& unit, IDamageable*) {
    GameManager::Instance()->StartRoutine(Burst(index, &unit));
}

// The unit is held by Ref because it may be gone before the last hit. With the defaults, ten hits
// at 0.25 seconds apart take about 2.5 seconds. Time spent paused uses up no hits, since the
// counter only moves on once the pause check is passed.
Routine AIAttackBehavior_InstantHit::Burst(int index, Ref<IBrinkoAI> unit) {
    for (int hit = 0; hit < NumAttacks;) {
        if (GameManager::GameIsPaused()) {
            co_await NextFrame();
            continue;
        }
        ++hit;
        // Looked up afresh for each hit, so the burst follows a change of target. With no target,
        // or a dead unit, the hit is spent without a wait, and the remaining ones run out in the
        // same frame unless a target is there again.
        IDamageable* target = unit && !unit->IsDead() ? unit->BehaviorInfo->TargetAttack.Get() : nullptr;
        if (!target)
            continue;
        Strike(index, *unit, *target);
        co_await Seconds(TimeBetweenAttacks);
    }
}

// Applies one hit at once, with no body in flight. The launch effect is kept level by giving the
// target's point the muzzle's height.
void AIAttackBehavior_InstantHit::Strike(int index, IBrinkoAI& unit, IDamageable& target) const {
    const Vec3 muzzle = MuzzleOf(unit, index).Position();
    PlaySoundEffect(OnLaunchSFX);
    unit.PlayFollowVFX(OnLaunchVFX, muzzle, LookDirection(muzzle, WithY(target.GetDamageTargetPosition(), muzzle.y)));

    const Ref<CapsuleCollider> capsule = target.GetDamageCollider();
    const Vec3 nearest =
        capsule ? capsule->ClosestPoint(unit.GetTransform().Position()) : target.GetDamageTargetPosition();
    // The hit effect sits on the side of the capsule nearest the unit, but its height is replaced:
    // a radius of 1 puts it at y = 0.5, wherever the nearest point was.
    const Vec3 point = WithY(nearest, CapsuleRadius(target) / 2);
    target.PlayFollowVFX(OnHitVFX, point, LookDirection(muzzle, point));
    target.Hit(Damage.GetRandom());
}

// Takes the target's present velocity as constant over the flight. A target 30 units away and a
// BulletSpeed of 15 give 2 seconds, so one moving sideways at 3 is led by 6 units. Without a body
// there is no lead. BulletSpeed must be above zero, as the distance is divided by it.
Vec3 AIAttackBehavior_Sniper::LeadAimPoint(Vec3 muzzle, const IDamageable& target) const {
    const Vec3 middle = target.GetDamageTargetPosition();
    const float radius = CapsuleRadius(target);
    const float flightTime = Distance(muzzle, RaisedBy(middle, radius)) / BulletSpeed;
    const Ref<Body> body = target.RigidbodyComponent();
    return RaisedBy(middle, radius * SniperAimRise) + (body ? body->Velocity : Vec3(0)) * flightTime;
}

void AIAttackBehavior_Sniper::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    const auto bullet = target ? BrinkoObjectManager::Instance->GetWeapon<Projectile_Single>(WeaponToFire) : nullptr;
    if (!bullet)
        return;
    SceneObject& muzzle = MuzzleOf(unit, index);
    SceneObject& body = bullet->Self();
    body.SetParent(&muzzle);
    body.SetLocalPosition({});
    body.SetLayerOfTree(unit.Layer());
    bullet->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    bullet->SetSFX(OnLaunchSFX, OnHitSFX, OnSplashSFX);
    bullet->SetDamage(Damage.GetRandom());
    bullet->HitMultipleTarget = CanHitMultipleTargets;

    // Asked of the body itself: a bullet fresh from its pool has not yet woken to find it.
    const Ref<Body> rigidbody = body.Get<Body>();
    if (!rigidbody) {
        BrinkoDebug::LogError(fmt::format("{}.{} {} has no {}!", ClassName(), "Attack", Weapon(), "Rigidbody"),
                              unit.RigidbodyComponent().Get());
        // Left out of its pool, the bullet would be lost to it for good.
        Stash(bullet);
        return;
    }
    // Kept inactive while it is unparented, moved and aimed, so that it appears only once it
    // stands at its start. The velocity is cleared because a pooled body may still carry that of
    // its last flight.
    body.SetActive(false);
    rigidbody->Velocity = Vec3(0);
    // From here the bullet no longer moves with the muzzle, and its local scale and position are
    // those of the world.
    body.SetParent(nullptr);
    body.SetLocalScale(Vec3(1));
    body.SetPosition(RaisedBy(muzzle.Position(), HeightOffset));
    // Must come before the launch effect and the final velocity, which both take their direction
    // from the body's rotation.
    body.LookAt(LeadAimPoint(muzzle.Position(), *target));

    unit.PlayFollowVFX(OnLaunchVFX, muzzle.Position(), body.Rotation());
    // The bullet is still switched off here, so the search has to include inactive children.
    if (const Ref<TrailRibbon> trail = body.GetInChildren<TrailRibbon>(Inactive::Include))
        trail->Lifetime = SniperTrailSeconds;
    body.SetActive(true);
    rigidbody->IsKinematic = false;
    rigidbody->Velocity = body.Forward() * BulletSpeed;
}

// Height is left out of the comparison, so a target far above or below does not count as being off
// to the side. The dot product grows as the two directions close up, so a higher LookTolerance
// demands a straighter aim.
bool AIAttackBehavior_LaunchRaycast::IsFacingAimPoint(const SceneObject& muzzle, Vec3 aim) const {
    return RaycastConfig.LookType == E_RAYCAST_LOOK_TYPE::FREE ||
           Dot(DirectionToFlat(muzzle, aim), Normalized(Flat(muzzle.Forward()))) > RaycastConfig.LookTolerance;
}

void AIAttackBehavior_LaunchRaycast::Attack(int index, IBrinkoAI& unit, IDamageable*) {
    IDamageable* target = unit.BehaviorInfo->TargetAttack.Get();
    if (!target)
        return;
    const Vec3 aim = target->GetDamageTargetPosition();
    SceneObject& muzzle = MuzzleOf(unit, index);
    // Checked before a ray is taken, so a refused launch leaves nothing to give back to the pool.
    if (!IsFacingAimPoint(muzzle, aim))
        return;
    const auto ray = BrinkoObjectManager::Instance->GetWeapon<Raycast>(WeaponToFire);
    if (!ray)
        return;
    ray->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    ray->SetSFX(OnLaunchSFX, OnHitSFX, OnSplashSFX);
    ray->Self().SetLayerOfTree(unit.Layer());
    ray->SetDamage(Damage.GetRandom());
    ray->StatusEffects = StatusEffects;
    ray->Self().SetParent(&muzzle);
    ResetTransform(ray->Self(), true);
    // Aimed after the reset, which could otherwise undo the turn. The ray stays a child of the
    // muzzle and is carried along with it.
    ray->Self().LookAt(aim);
    ray->Self().SetActive(true);
    ray->StartRaycast(&unit, target, RaycastConfig);
}

// The unit must have a damage collider, as the hull is used unchecked; Attack makes sure of it
// first. A unit without a movement behaviour counts as a tower here. For a ship with a hull of
// radius 1 and height 4, the beam starts 1 unit out to the side and 1 unit ahead of the middle.
Vec3 AIAttackBehavior_LaunchBeam::BeamOrigin(const IBrinkoAI& unit, const IDamageable& target) {
    const Ref<CapsuleCollider> hull = unit.GetDamageCollider();
    const Vec3 middle = unit.GetDamageTargetPosition();
    const SceneObject& self = unit.GetTransform();
    if (!unit.GetMovementBehavior())
        return middle + DirectionTo(self, target.GetTransform()) * hull->Radius;
    const Vec3 towards = HeadingTo(self, target.GetTransform());
    // A target exactly ahead or astern gives zero and is served from the right flank.
    const float side = Dot(self.Right(), towards) < 0 ? -1.f : 1.f;
    return middle + self.Right() * side * hull->Radius + self.Forward() * hull->Height * BeamFlankLead;
}

void AIAttackBehavior_LaunchBeam::Attack(int, IBrinkoAI& unit, IDamageable* target) {
    const auto beam = target ? BrinkoObjectManager::Instance->GetWeapon<Projectile_Beam>(WeaponToFire) : nullptr;
    if (!beam)
        return;
    beam->SetScrollSpeed(Offset);
    beam->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    beam->SetSFX(OnLaunchSFX, OnHitSFX, OnSplashSFX);
    beam->Self().SetLayerOfTree(unit.Layer());
    // The beam has already left the pool by now, so it is put back rather than dropped.
    if (!unit.GetDamageCollider()) {
        Stash(beam);
        return;
    }
    const Vec3 start = BeamOrigin(unit, *target);
    beam->Self().SetPosition(start);
    unit.PlayFollowVFX(OnLaunchVFX, start, {});
    beam->StatusEffects = StatusEffects;
    beam->SetDamage(Damage.GetRandom());
    beam->Self().SetActive(true);
    beam->StartBeamTravel(&unit, unit.BehaviorInfo->TargetAttack.Get(), MoveTime, StayTime, MaxNumTargets,
                          MaxChainDistance, DamageFactorReduction, LineWidthReduction);
}

// Needs no target: the beam hangs on the muzzle and points wherever that points.
void AIAttackBehavior_ChargedBeam::Attack(int index, IBrinkoAI& unit, IDamageable*) {
    const auto beam = BrinkoObjectManager::Instance->GetWeapon<ChargedBeam>(WeaponToFire);
    if (!beam)
        return;
    PlaySoundEffect(OnLaunchSFX);
    beam->Self().SetParent(&MuzzleOf(unit, index));
    ResetTransform(beam->Self(), true);
    beam->Self().SetLayerOfTree(unit.Layer());
    beam->Self().SetActive(true);
    beam->Radius = ChargedBeamRadius;
    beam->SetLineWidth(ChargedBeamWidth);
    beam->Damage = DamageRange().GetRandom();
    beam->Range = ChargedBeamRange;
    // Nothing else here gives the beam back, so this delayed stash is what ends it.
    InvokePauseable(StashLater(beam->Self()), ChargedBeamSeconds);
}

} // namespace skerrow
