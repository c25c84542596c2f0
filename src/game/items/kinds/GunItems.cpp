/*
 * Varies the basic gun in three ways: a projectile held at the gun before it flies, a burst of
 * shots, and a hit that applies a further list of effects. The delayed kind settles target and arc
 * when the gun is loaded, stores them in a Flight, and lets a routine carry that to the release.
 * The burst kind wraps the base's shot in a callback, so firing at a target and firing at a
 * position share one timed loop.
 */
#include "game/items/kinds/GunItems.h"

#include "engine/scene/Reflect.h"
#include "game/core/BrinkoDebug.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/core/statics/Combat.h"
#include "game/items/ItemStats.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/weapons/ProjectileSmart.h"

namespace skerrow {

using namespace ItemStats;

namespace {

constexpr float UnledAccuracy = 0.65f;
/// The spreading gun's card names this range, whatever the item's own.
constexpr float SpreadCardRange = 5;

} // namespace

REFLECT(Item_BasicProjectileDelayed, Item_BasicProjectile, FIELDS(FireDelay));
REFLECT(Item_BasicProjectile_MultiShot, Item_BasicProjectile, FIELDS(NumProjectiles, DelayBetweenProjectiles));
REFLECT(Item_BasicProjectile_SpreadStatusEffects, Item_BasicProjectile, FIELDS(SpreadStatusEffects));

void Item_BasicProjectileDelayed::ApplyProjectileProperties(Projectile_Smart& projectile) {
    // The projectile has already been taken out, so with no target or ship it is put back.
    if (!TargetInfo || !TargetInfo->Damageable || !PlayerShip) {
        Stash(projectile);
        return;
    }
    IDamageable& target = *TargetInfo->Damageable;
    const Arc arc = LoadGun(projectile, target);
    const bool mirror = BrinkoStatics::ShouldProjectileMirrorArc(&target);
    // Mirroring rules out following: with WillFollowTarget set and a mirrored arc, Follows is
    // false and Release fires at a fixed aim.
    const Flight flight{.Target = target,
                        .Shape = arc,
                        .Mirrors = mirror,
                        .Follows = WillFollowTarget && !mirror,
                        .AtTower = TargetInfo->TargetType == E_TARGETABLE_TYPE::TOWER};
    if (flight.Follows)
        BrinkoDebug::Log("fire at ship & follow");
    // Hosted by the projectile, so that one which strikes something while it is held is let go.
    projectile.StartRoutine(HoldThenRelease(projectile, flight));
}

Routine Item_BasicProjectileDelayed::HoldThenRelease(Ref<Projectile_Smart> projectile, Flight flight) {
    // Keeps the projectile at the gun while the ship moves; at 0.05 seconds a frame, a FireDelay
    // of 0.15 takes about three steps. If the ship goes, the hold ends early and the shot leaves
    // from its last place.
    for (float held = 0; held < FireDelay && PlayerShip; held += Time::Delta()) {
        projectile->Self().SetPosition(PlayerShip->GetFireTransform().Position());
        co_await NextFrame();
    }
    // The target may have gone during the hold, which leaves nothing to aim at.
    if (flight.Target)
        Release(*projectile, flight);
    else
        projectile->DoDestroy();
}

void Item_BasicProjectileDelayed::Release(Projectile_Smart& projectile, const Flight& flight) const {
    // Read after the hold, so the flight begins where the gun is now, though its height and time
    // date from loading.
    const Vec3 start = projectile.Self().Position();
    const auto [height, time] = flight.Shape;
    if (flight.Follows) {
        projectile.FollowTargetSinWave(start, flight.Target, height, time, Accuracy);
        return;
    }
    // Unlike the plain gun, it leads towers and not ships.
    const Vec3 aim = flight.AtTower ? LeadTarget(*flight.Target, time) : flight.Target->GetDamageTargetPosition();
    // The item's own Accuracy counts only for a following shot; here a tower gets 1 and a ship
    // UnledAccuracy.
    const float accuracy = flight.AtTower ? 1 : UnledAccuracy;
    BrinkoDebug::Log(fmt::format("fire at tower or ship with high pos: {} accuracy {}", aim.y, accuracy));
    projectile.FireAtTargetSinWave(flight.Mirrors, start, Raised(aim), height, time, accuracy);
}

// A pause holds back the next shot, but the gap between two shots runs on.
Routine Item_BasicProjectile_MultiShot::Burst(Callback<> shoot) {
    // The wait follows the last shot too: three shots 0.5 seconds apart leave at 0, 0.5 and 1, and
    // the routine ends at 1.5.
    for (int shot = 0; shot < NumProjectiles; ++shot) {
        co_await GameManager::WhilePaused();
        shoot();
        co_await Seconds(DelayBetweenProjectiles);
    }
}

void Item_BasicProjectile_MultiShot::SpawnProjectile() {
    const auto shoot = [this] {
        // Tested for each shot, so a sunk target is replaced between shots. A shot that finds no
        // target is skipped but still counts towards the burst.
        if (HasLivingTarget() || GetTargets())
            Item_BasicProjectile::SpawnProjectile();
    };
    StartRoutine(Burst({this, shoot}));
}

void Item_BasicProjectile_MultiShot::FireToPosition(const Projectile_Smart* templateProjectile, Vec3, Vec3 targetPos,
                                                    bool applyStatusEffectsOnDeath) {
    // The burst outlives this call, so the template is held by a Ref. The gun's position is read
    // per shot and moves with the ship, while targetPos stays as given.
    const auto shoot = [=, this, original = Ref<const Projectile_Smart>(templateProjectile)] {
        if (const Ship* ship = GameManager::GetPlayer())
            Item_BasicProjectile::FireToPosition(original.Get(), ship->GetFirePosition(), targetPos,
                                                 applyStatusEffectsOnDeath);
    };
    StartRoutine(Burst({this, shoot}));
}

std::string Item_BasicProjectile_MultiShot::GetItemStatsForCard() const {
    return Row("Num Shots", std::to_string(NumProjectiles)) + ShipItem::GetItemStatsForCard();
}

void Item_BasicProjectile_SpreadStatusEffects::OnProjectileHit(Projectile& projectile, Vec3 position, int damage,
                                                               IDamageable* hitEnt) {
    Item_BasicProjectile::OnProjectileHit(projectile, position, damage, hitEnt);
    // A hit on no unit has nothing to spread the effects to.
    if (hitEnt)
        StatusEffect::TryApplyStatusEffects(hitEnt, SpreadStatusEffects);
}

std::string Item_BasicProjectile_SpreadStatusEffects::GetItemStatsForCard() const {
    // The damage shown is the total over time of StatusEffects, not a roll of the projectile's own
    // damage.
    return Block("Damage", std::to_string(StatusEffect::GetTotalDamageOverTime(StatusEffects)), BaseCooldownTime,
                 Tenths(SpreadCardRange));
}

} // namespace skerrow
