/*
 * Shoots pooled bullets straight ahead or at a target, and deals one kind of hit with no bullet. A
 * bullet is set up while inactive, turned, given its hit handler, activated, and only then given
 * its velocity, which follows its facing. Each launch also schedules a timed return to the pool.
 * The pool may have reused the bullet by then, so the timer compares use counts before it touches
 * it. The targeted items keep what GetTargets found until Fire needs it.
 */
#include "game/items/kinds/SniperItems.h"

#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/items/ItemStats.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/Projectile_Single.h"
#include "game/weapons/SplashDamage.h"

namespace skerrow {

namespace {

constexpr float SniperLifetime = 4;
/// The sniper ability's bullet, which starts at its muzzle.
constexpr float AbilityLifetime = 2;

bool IsLiveTarget(const IDamageable* target) {
    return target && target->IsTargetable() && target->Health() > 0;
}

// The count changes when a use ends, which tells two flights of one pooled object apart. Without a
// PoolObject the answer is 0 each time, so only the active check in SameUse is left to decide.
int UseOf(const Component& pooled) {
    const PoolObject* pool = pooled.Self().Get<PoolObject>();
    return pool ? pool->UsesEnded() : 0;
}

/// Still on the use that it was launched for.
bool SameUse(const Ref<Projectile_Single>& bullet, int use) {
    // A bullet launched at count 3 that has come back and gone out again has count 4, so the old
    // timer leaves the new flight alone.
    return bullet && bullet->Self().IsActiveInScene() && UseOf(*bullet) == use;
}

void Halt(Projectile_Single& bullet) {
    if (const Ref<Body> body = bullet.RigidBodyComponent())
        body->Velocity = Vec3(0);
}

} // namespace

REFLECT(Item_Sniper, ShipItem, FIELDS(MultipleHits, BulletSpeed, NumProjectilesToFire, TimeBetweenFire));
REFLECT(Item_Sniper_Manual, ShipItem, FIELDS(MultipleHits, BulletSpeed));
REFLECT(Item_GhostShip, Item_Sniper_Manual);
REFLECT(Item_Kamikaze, Item_Sniper_Manual, FIELDS(NumToSpawn, DelayBetweenSpawns));
REFLECT(Item_InstantHit, ShipItem);

// The sniper.

bool Item_Sniper::GetTargets() {
    if (!PlayerShip)
        return false;
    // Takes the first match in the ship's own order. Target is written only on success, so after a
    // false result it still holds the earlier one.
    const auto* chosen = FindIf(PlayerShip->Targets(), [this](const auto& target) {
        return target && CanAimAt(*target) && target->Damageable->IsTargetable();
    });
    if (chosen)
        Target = (*chosen)->Damageable;
    return chosen != nullptr;
}

void Item_Sniper::Fire() {
    ShipItem::Fire();
    StartRoutine(Volley());
    // Cleared once the volley has been started, not when its last bullet has left.
    IsFiring = false;
}

Routine Item_Sniper::Volley() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    for (int i = 0; i < NumProjectilesToFire; ++i) {
        // A volley that outlives its ship ends with it.
        if (!IsStillAfloat(ship))
            co_return;
        // Target is read afresh for each bullet. A dead one costs its bullet and the wait, but the
        // volley goes on and may serve a target picked meanwhile.
        if (IsLiveTarget(Target))
            FireProjectile();
        // The wait also follows the last bullet: 3 bullets at 0.2 seconds leave at about 0, 0.2
        // and 0.4, and the routine ends at 0.6.
        co_await Seconds(TimeBetweenFire);
    }
}

Ref<Projectile_Single> Item_Sniper::LoadBullet(Vec3 position) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    const auto bullet = BrinkoObjectManager::Instance->GetWeapon<Projectile_Single>(WeaponToFire);
    if (!bullet || !ship)
        return nullptr;
    SceneObject& body = bullet->Self();
    body.SetLayerOfTree(ship->Self().Layer());
    bullet->StatusEffects = StatusEffects;
    SetEffects(*bullet);
    bullet->HitMultipleTarget = MultipleHits;
    bullet->SetDamage(RollHit());
    body.SetActive(false);
    // Clears the speed left over from an earlier flight.
    Halt(*bullet);
    // Detached before the scale is set, so that no parent's scale is multiplied into it.
    body.SetParent(nullptr);
    body.SetLocalScale(Vec3(1));
    body.SetPosition(position);
    return bullet;
}

void Item_Sniper::Launch(Projectile_Single& bullet, float lifetime) {
    // The handler is in place before the bullet becomes active, so that a hit right at the muzzle
    // is heard too.
    HearHits(bullet, &Item_Sniper::OnBulletHit);
    bullet.Self().SetActive(true);
    if (const Ref<Body> body = bullet.RigidBodyComponent()) {
        body->IsKinematic = false;
        body->Velocity = bullet.Self().Forward() * BulletSpeed;
    }
    const Ref<Projectile_Single> flying = bullet;
    // The use count is taken now, at launch, and compared when the lifetime is up.
    InvokePauseable(
        this,
        [flying, use = UseOf(bullet)] {
            if (!SameUse(flying, use))
                return;
            Halt(*flying);
            Stash(flying);
        },
        lifetime);
}

void Item_Sniper::FireProjectile() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || !Target)
        return;
    const SceneObject& gun = ship->GetFireTransform();
    // A gun at height 2 launches from 1.6, with x and z unchanged.
    const Vec3 launch = WithY(gun.Position(), LaunchHeightShare * gun.Position().y);
    const Ref<Projectile_Single> bullet = LoadBullet(launch);
    if (!bullet)
        return;
    // Turned after LoadBullet has placed it, because the facing depends on the position. The aim
    // is fixed here and the bullet does not follow its target.
    bullet->Self().LookAt(Target->GetDamageTargetPosition());
    ship->PlayFollowVFX(OnLaunchVFX, launch, bullet->Self().Rotation(), false);
    Launch(*bullet, SniperLifetime);
}

// Needs no target and starts at the origin's full height. At the default speed of 15, its 2
// seconds cover about 30 units, against 60 for an aimed bullet.
void Item_Sniper::FireFromTransform(const SceneObject& origin) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    const Ref<Projectile_Single> bullet = ship ? LoadBullet(origin.Position()) : nullptr;
    if (!bullet)
        return;
    bullet->Self().SetRotation(origin.Rotation());
    ship->PlayFollowVFX(OnLaunchVFX, origin.Position(), origin.Rotation(), false);
    Launch(*bullet, AbilityLifetime);
}

void Item_Sniper::OnBulletHit(Projectile& bullet, Vec3 position, int damage, IDamageable*) {
    // Dropped on the first hit, so a bullet that flies on through more targets brings no second
    // splash from here.
    StopHearing(bullet);
    const auto splash = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::SPLASH);
    if (!splash || splash->Radius <= 0)
        return;
    HitEnts.clear();
    // The limit counts colliders and not units, so a ship with several colliders takes up several
    // of the 30 places.
    for (const Collider* collider :
         Physics::OverlapSphere(bullet.Self().Position(), splash->Radius, ENEMY_LAYER_MASK, MaxColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<IDamageable> target = GetDamageable(*collider);
        // A ship with three solid colliders in reach is still hurt once. The unit that the bullet
        // struck is not left out, so it takes the splash as well.
        if (!target || Contains(HitEnts, target->InstanceID()))
            continue;
        HitEnts.push_back(target->InstanceID());
        const Vec3 aim = target->GetDamageTargetPosition();
        const int hurt =
            DoSplashDamage::Falloff(damage, Distance(position, aim), splash->Radius, splash->DamageFalloff);
        target->Hit(hurt);
        StatusEffect::TryApplyStatusEffects(target, StatusEffects);
        // Level push away from the impact, left out where the falloff has brought the damage down
        // to 0.
        if (splash->Knockback > 0 && hurt > 0)
            target->AddForce(Normalized(Flat(aim) - Flat(position)) * splash->Knockback, position);
    }
}

// Things sent straight ahead.

Quat Item_Sniper_Manual::CalculateRotation() const {
    const Ref<Ship> ship = GameManager::GetPlayer();
    return ship ? ship->Self().Rotation() : Quat();
}

void Item_Sniper_Manual::SniperWeapon_OnProjectileHit(Projectile& bullet, Vec3, int, IDamageable*) {
    StopHearing(bullet);
}

Ref<Projectile_Single> Item_Sniper_Manual::FireProjectile() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    const auto bullet = ship ? BrinkoObjectManager::Instance->GetWeapon<Projectile_Single>(WeaponToFire) : nullptr;
    if (!bullet)
        return nullptr;
    SceneObject& body = bullet->Self();
    // Made a child of the ship for a moment: the zero local position puts it at the ship's origin.
    // The detaching must come after that.
    body.SetParent(&ship->Self(), Keep::LocalPose);
    body.SetLocalPosition(Vec3(0));
    body.SetLocalRotation({});
    body.SetLayerOfTree(ship->Self().Layer());
    bullet->StatusEffects = StatusEffects;
    SetEffects(*bullet);
    bullet->HitMultipleTarget = MultipleHits;
    bullet->SetDamage(Damage());
    body.SetActive(false);
    Halt(*bullet);
    body.SetParent(nullptr);
    // Virtual, so each kind can choose its heading. It must come before the velocity, which is
    // taken from Forward.
    body.SetRotation(CalculateRotation());
    body.SetLocalScale(Vec3(1));
    ship->PlayFollowVFX(OnLaunchVFX, ship->GetFirePosition(), body.Rotation(), false);

    HearHits(*bullet, &Item_Sniper_Manual::SniperWeapon_OnProjectileHit);
    body.SetActive(true);
    if (const Ref<Body> rigid = bullet->RigidBodyComponent()) {
        rigid->IsKinematic = false;
        rigid->Velocity = body.Forward() * BulletSpeed;
    }
    InvokePauseable(
        this,
        [this, bullet, use = UseOf(*bullet)] {
            if (!SameUse(bullet, use))
                return;
            // Runs before the bullet is halted and stashed, while it is still where its life
            // ended. A bullet that went back to the pool earlier does not get here.
            OnStashed(*bullet);
            Halt(*bullet);
            Stash(bullet);
        },
        Lifetime);
    return bullet;
}

void Item_GhostShip::Fire() {
    ShipItem::Fire();
    // The fires hold their own effects and damage, so the item's values are copied to them at each
    // launch. Inactive ones are included, so that a fire lit later has them too.
    if (const Ref<Projectile_Single> ghost = FireProjectile())
        for (const Ref<Projectile_Particle>& fire :
             ghost->Self().GetAllInChildren<Projectile_Particle>(Inactive::Include)) {
            fire->StatusEffects = StatusEffects;
            fire->DamageRange = DamageRange;
        }
    IsFiring = false;
}

void Item_Kamikaze::Fire() {
    ShipItem::Fire();
    StartRoutine(Launch());
    IsFiring = false;
}

Routine Item_Kamikaze::Launch() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    for (int i = 0; i < NumToSpawn; ++i) {
        if (!IsStillAfloat(ship))
            co_return;
        FireProjectile();
        // With the defaults the tenth boat leaves after about 2.25 seconds. Each lives up to 4, so
        // all ten can be afloat together.
        co_await Seconds(DelayBetweenSpawns);
    }
}

Quat Item_Kamikaze::CalculateRotation() const {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship)
        return {};
    const Vec3 from = ship->Self().Position();
    // With a level heading, a scatter of 2.5 around a point 5 ahead turns a boat by at most 30
    // degrees, and the point can't fall on the ship itself.
    const Vec3 aim = from + ship->Self().Forward() * AimAhead + Random.InsideSphere() * Scatter;
    return Facing(Flat(aim) - Flat(from));
}

void Item_Kamikaze::SniperWeapon_OnProjectileHit(Projectile& bullet, Vec3 position, int damage, IDamageable* hitEnt) {
    Item_Sniper_Manual::SniperWeapon_OnProjectileHit(bullet, position, damage, hitEnt);
    // The blast rolls its own damage from DamageRange and ignores the damage that the hit
    // reported.
    if (const auto splash = StatusEffect::GetEffectByType(StatusEffects, E_STATUS_EFFECT::SPLASH))
        DoSplashDamage::DoDamage(Flat(position), splash->Radius, DamageRange.GetRandom(), ENEMY_LAYER_MASK, true);
}

void Item_Kamikaze::OnStashed(Projectile_Single& boat) {
    BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX, 1, false, true);
    const SceneObject& body = boat.Self();
    // The blast shows at the first child if the boat has one, otherwise at the boat's own origin.
    const SceneObject& blast = body.Children().empty() ? body : *body.Children()[0];
    BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, blast.Position());
}

std::string Item_Kamikaze::GetItemStatsForCard() const {
    return ItemStats::Row("Damage", DamageRange.ToString()) +
           ItemStats::Row("Cooldown", ItemStats::Tenths(BaseCooldownTime)) +
           "<line-height=1%><align=left>Range</align>\n<align=right><line-height=90%>" + AttackRange.ToString() +
           "</align>\n" + ItemStats::Row("Number Spawned", std::to_string(NumToSpawn), "</align>");
}

// The instant hit.

bool Item_InstantHit::GetTargets() {
    if (!PlayerShip)
        return false;
    // Unlike the sniper's search, this one does not ask IsTargetable. An earlier TargetInfo stays
    // when nothing is found.
    const auto* chosen =
        FindIf(PlayerShip->Targets(), [this](const auto& target) { return target && CanAimAt(*target); });
    if (chosen)
        TargetInfo = *chosen;
    return chosen != nullptr;
}

void Item_InstantHit::Fire() {
    ShipItem::Fire();
    const Ref<Ship> ship = GameManager::GetPlayer();
    // Without a target the launch sound and effect still play, and only the hit is left out.
    const Ref<IDamageable> target = TargetInfo ? TargetInfo->Damageable : nullptr;
    PlayLaunchSFX();
    if (ship)
        ship->PlayFollowVFX(OnLaunchVFX, ship->GetFirePosition(), {});
    if (target) {
        BrinkoAudioManager::SFXManager->PlaySFX(OnHitSFX, 1, false, ShouldModulate);
        target->PlayFollowVFX(OnHitVFX, target->GetDamageTargetPosition(), {});
        target->Hit(Damage());
    }
    IsFiring = false;
}

} // namespace skerrow
