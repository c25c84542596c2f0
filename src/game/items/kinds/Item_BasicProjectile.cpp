/*
 * Runs a gun that picks one target from the ship's list, takes a projectile from the pool and
 * sends it off in a single call. GetTargets leaves its choice in TargetInfo, and Fire later reads
 * it, so a choice must come first. The ship's shared claim list spreads several guns over
 * different targets. On the way out the projectile is placed, armed and given an arc, then either
 * follows the unit or flies to a fixed or predicted point. The hit comes back through a listener
 * that is dropped as soon as it is called.
 */
#include "game/items/kinds/Item_BasicProjectile.h"

#include "engine/animation/SplineMover.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Combat.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

namespace {

/// For a gun that was not built for towers.
constexpr float TowerAccuracy = 0.75f;

float ByDistance(FloatRange values, float sqrDistance, float limit) {
    // The squared distance is used as it is: for values {0.5, 1} and a limit of 16, a target 2
    // away gives 4 / 16 = 0.25 and so 0.625.
    return FloatRange::Lerp(values, InverseLerp(0, limit, sqrDistance));
}

} // namespace

REFLECT(Item_BasicProjectile, ShipItem,
        FIELDS(ParticleFollowOnFire, ParticleFollowOnHit, ShouldArc, ShouldFollowTarget, RotateToPath, RotateToTarget,
               TravelTimeRange, HeightRange, TargetHeightOffset, Accuracy));

void Item_BasicProjectile::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    IsTargetingTowersOnly = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::TARGET_TOWERS).has_value();
}

// The ship replaces its target records every second, and so a claim lasts no longer than that.
bool Item_BasicProjectile::GetTargets() {
    Ship* ship = As<Ship>(PlayerShip);
    if (!ship)
        return false;
    Ship::TargetList& claimed = ship->ItemSharedTargets;
    const auto* choice =
        FindIf(ship->Targets(), [&](const auto& target) { return CanAimAt(*target) && !Contains(claimed, target); });
    if (!choice) {
        // Everything in reach is claimed, so a new round begins. With targets A and B, a third gun
        // finds both taken, clears the list and claims A again, which leaves B free for a fourth.
        choice = FindIf(ship->Targets(), [&](const auto& target) { return CanAimAt(*target); });
        if (!choice)
            return false;
        claimed.clear();
    }
    TargetInfo = *choice;
    claimed.push_back(TargetInfo);
    return true;
}

void Item_BasicProjectile::Fire() {
    ShipItem::Fire();
    SpawnProjectile();
    IsFiring = false;
}

Ref<Projectile_Smart> Item_BasicProjectile::TakeProjectile() const {
    return BrinkoObjectManager::Instance->GetWeapon<Projectile_Smart>(WeaponToFire);
}

void Item_BasicProjectile::SpawnProjectile() {
    if (const Ref<Projectile_Smart> projectile = TakeProjectile())
        ApplyProjectileProperties(*projectile);
}

bool Item_BasicProjectile::HasLivingTarget() const {
    return TargetInfo && TargetInfo->Damageable && TargetInfo->Damageable->Health() > 0;
}

void Item_BasicProjectile::ApplyProjectileProperties(Projectile_Smart& projectile) {
    // The target may have died since it was chosen. The projectile has already left the pool by
    // now, so it must be handed back here and not merely dropped.
    if (!HasLivingTarget() || !PlayerShip) {
        Stash(projectile);
        return;
    }
    IDamageable& target = *TargetInfo->Damageable;
    // LoadGun has to run first: it moves the projectile to the muzzle, where start is read, and
    // decides WillFollowTarget for the branch below.
    const Arc arc = LoadGun(projectile, target);
    const Vec3 start = projectile.Self().Position();
    const bool mirror = BrinkoStatics::ShouldProjectileMirrorArc(&target);

    // A mirrored arc rules out following, so a ship that needs one is shot at where it will be
    // instead.
    if (WillFollowTarget && !mirror) {
        projectile.FollowTargetSinWave(start, &target, arc.Height, arc.Time, Accuracy);
    } else if (TargetInfo->TargetType == E_TARGETABLE_TYPE::TOWER) {
        projectile.FireAtTargetSinWave(mirror, start, Raised(target.GetDamageTargetPosition()), arc.Height, arc.Time,
                                       IsTargetingTowersOnly ? Accuracy : TowerAccuracy);
    } else {
        // Led shots pass a full 1, so the item's Accuracy does not affect them.
        projectile.FireAtTargetSinWave(mirror, start, Raised(LeadTarget(target, arc.Time)), arc.Height, arc.Time, 1);
    }
}

Item_BasicProjectile::Arc Item_BasicProjectile::LoadGun(Projectile_Smart& projectile, IDamageable& target) {
    const Vec3 muzzle = PlayerShip->GetFirePosition();
    const Vec3 aim = target.GetDamageTargetPosition();
    SceneObject& body = projectile.Self();
    body.SetPosition(muzzle);
    body.LookAt(aim);
    if (ParticleFollowOnFire)
        PlayerShip->PlayFollowVFX(OnLaunchVFX, muzzle, body.Rotation());
    else
        BrinkoObjectManager::Instance->PlayVFX(OnLaunchVFX, muzzle);

    Arm(projectile, PlayerShip->Layer(), ParticleFollowOnHit);
    // The launch effect has used the tilted rotation by now. This second turn levels the nose by
    // aiming at the muzzle's own height.
    body.LookAt(WithY(aim, muzzle.y));
    WillFollowTarget = ShouldFollowTarget && TargetInfo->TargetType == E_TARGETABLE_TYPE::SHIP;
    return {ShouldArc ? CalculateHeight() : PlayerShip->GetFireTransform().Position().y, CalculateTravelTime()};
}

// Pooled projectiles keep values from their last use, so this overwrites them before activation.
// KeepAlive is cleared at the end, and a caller that wants it on must set it after this call.
void Item_BasicProjectile::Arm(Projectile_Smart& projectile, int layer, bool particleFollow) {
    HearHits(projectile, &Item_BasicProjectile::OnProjectileHit);
    projectile.RotateToPath = RotateToPath;
    projectile.RotateToTarget = RotateToTarget;
    projectile.ParticleFollow = particleFollow;
    SetEffects(projectile);
    projectile.StatusEffects = StatusEffects;
    projectile.SetDamage(RollHit());
    projectile.Self().SetLayerOfTree(layer);
    projectile.Self().SetActive(true);
    projectile.KeepAlive = false;
}

Vec3 Item_BasicProjectile::LeadTarget(const IDamageable& target, float time) {
    const Body* body = target.RigidbodyComponent();
    if (!body)
        return target.GetDamageTargetPosition();
    // A convoy boat is carried along its path, and its body stands still.
    const auto* mover = body->Self().GetInParents<SplineMover>();
    const Vec3 velocity = mover ? body->Self().Forward() * mover->Speed : body->Velocity;
    // A target moving at 3 units a second with a flight of 0.8 seconds is aimed at 2.4 units
    // ahead. A turn during the flight is not foreseen.
    return target.GetDamageTargetPosition() + velocity * time;
}

void Item_BasicProjectile::OnProjectileHit(Projectile& projectile, Vec3 position, int, IDamageable* hitEnt) {
    // The projectile may serve another item next, and its hits must not be reported here then.
    StopHearing(projectile);
    OnHit.Raise(hitEnt, position);
    OnHit.Clear();
}

float Item_BasicProjectile::CalculateTravelTime() const {
    // Without a target the distance counts as 0, which gives the shortest time.
    return ByDistance(TravelTimeRange, TargetInfo ? TargetInfo->SqrDistance : 0, MaxRange());
}

float Item_BasicProjectile::CalculateTravelTimeByDistance(Vec3 start, Vec3 target) const {
    return ByDistance(TravelTimeRange, GetSqrDistXZ(start, target), MaxRange());
}

float Item_BasicProjectile::CalculateHeight() const {
    // The limit is the range's own end: with {0.15, 1}, a squared distance of 0.25 gives 0.15 +
    // 0.25 * 0.85 = 0.3625.
    return ByDistance(HeightRange, TargetInfo ? TargetInfo->SqrDistance : 0, HeightRange.RangeEnd);
}

float Item_BasicProjectile::CalculateHeightByDistance(Vec3 start, Vec3 target) const {
    return ByDistance(HeightRange, GetSqrDistXZ(start, target), HeightRange.RangeEnd);
}

} // namespace skerrow
