/*
 * Launches homing shells, long shots, rockets and weaving missiles from the player's ship. A Fire
 * runs the base firing, takes a projectile from the pool or the item's own rack, sets its damage,
 * layer and place, activates it and sends it at the Target that GetTargets chose. Volleys run as
 * routines that wait between shots, so they test again for a ship that may have gone meanwhile.
 * The launcher works in two stages: its radar gathers units, then its Item_TechMissile fires a
 * volley at each.
 */
#include "game/items/kinds/HomingItems.h"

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
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/IShip.h"
#include "game/ship/Ship.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/Projectile_TechMissile.h"
#include "game/weapons/RegisterEntityOnTouch.h"
#include "game/weapons/VerrinSmartProjectile.h"
#include "game/world/volumes/EntityActivationTrigger.h"

namespace skerrow {

namespace {

constexpr float ShellTilt = -45;
constexpr float AboveTheGun = 0.3f;

// The long gun's flat flight.
constexpr float LongShotHeight = 0.35f;
// Divides the distance to give the flight's time: a target 18 units off is reached in 2 seconds.
constexpr float LongShotSpeed = 9;
constexpr float LongShotBurst = 0.8f;

// The rack of three.
constexpr int RackSize = 3;
constexpr float RackInterval = 0.4f;
constexpr float RackArcHeight = 25;
constexpr int RackDamage = 10;
constexpr float RackSpeed = 2.5f;
constexpr Vec3 RackTilt{90, 0, 0};

constexpr float SwarmScale = 0.5f;
constexpr float SweepHeight = 0.01f;

Vec3 AboveGun(const IShip& ship) {
    return ship.GetFirePosition() + Axis::Up * AboveTheGun;
}

// The target's present speed, as the length of its body's velocity: (3, 0, 4) gives 5. No target
// or no body gives 0.
float RandomSpeedOf(const IDamageable* target) {
    const Ref<Body> body = target ? target->RigidbodyComponent() : nullptr;
    return body ? Length(body->Velocity) : 0;
}

} // namespace

REFLECT(Item_Homing, ShipItem,
        FIELDS(RotateToPath, ProjectileSpeed, ProjectileTimeFactor, ProjectileHeight, StopHoming, RotationSpeed));
REFLECT(Item_HomingProjectile, ShipItem, FIELDS(ProjectileHeight));
REFLECT(Item_LongRangeBullet, ShipItem);
REFLECT(Item_Missle, ShipItem);
REFLECT(Item_TechMissile, ShipItem,
        FIELDS(MissileCount, SpawnDelay, TurnSpeed, MoveSpeed, VerticalFrequency, VerticalOffset, LateralFrequency,
               LateralOffset, DistanceCheck));
REFLECT(Item_MissileLauncher, ShipItem, FIELDS(MissileToFire, RadarSound, SelectedEntityVFX, SelectedEntitySFX));

// The shell is fully set up before it is activated, and StartFollow comes last because it takes
// the position set here. If the pool gives no shell, IsFiring is still cleared so the item is not
// left firing.
void Item_Homing::Fire() {
    ShipItem::Fire();
    const Ref<Projectile_Follow> shell = BrinkoObjectManager::Instance->GetWeapon<Projectile_Follow>(WeaponToFire);
    if (shell && PlayerShip) {
        SetEffects(*shell);
        shell->SetRotationInfo(RotateToPath, RotationSpeed);
        shell->SetDamage(Damage());
        SceneObject& body = shell->Self();
        body.SetPosition(PlayerShip->GetFirePosition());
        if (Target)
            body.LookAt(Target->GetDamageTargetPosition());
        // The tilt must follow LookAt, which would otherwise overwrite it.
        body.SetRotation(AngleAxis(ShellTilt, Axis::Right) * body.Rotation());
        body.SetLayerOfTree(PlayerShip->Layer());
        shell->StatusEffects = StatusEffects;
        body.SetActive(true);
        shell->StartFollow(body.Position(), Target.Get(), ProjectileHeight, ProjectileSpeed, ProjectileTimeFactor,
                           StopHoming);
    }
    IsFiring = false;
}

void Item_HomingProjectile::Fire() {
    ShipItem::Fire();
    const Ref<Projectile_Follow> shell = BrinkoObjectManager::Instance->GetWeapon<Projectile_Follow>(WeaponToFire);
    if (shell && PlayerShip) {
        SetEffects(*shell);
        PlayerShip->PlayFollowVFX(OnLaunchVFX, PlayerShip->GetFirePosition(), {});
        shell->StatusEffects = StatusEffects;
        shell->Self().SetLayerOfTree(PlayerShip->Layer());
        shell->Self().SetPosition(AboveGun(*PlayerShip));
        // Looks at the target's place but at the shell's own height, so the shell lies level: from
        // y 1.3 it faces y 1.3, even if the target is at 0.
        if (Target)
            shell->Self().LookAt(WithY(Target->GetDamageTargetPosition(), shell->Self().Position().y));
        shell->SetDamage(Damage());
        shell->Self().SetActive(true);
        // It sets off as the homing shell's own does, with that item's defaults.
        shell->SetRotationInfo(false, Item_Homing::DefaultRotationSpeed);
        shell->StartFollow(shell->Self().Position(), Target.Get(), ProjectileHeight, Item_Homing::DefaultSpeed,
                           Item_Homing::DefaultTimeFactor, Item_Homing::DefaultStopHoming);
    }
    IsFiring = false;
}

void Item_LongRangeBullet::Fire() {
    ShipItem::Fire();
    const Ref<Projectile_Smart> ball =
        BrinkoObjectManager::Instance->GetWeapon<Projectile_Smart>(E_POOL_WEAPON::CANONBALL);
    // Without a ball the gun still reloads, or it would never fire again.
    if (!ball) {
        IsFiring = false;
        return;
    }
    ball->SetDamage(Damage());
    if (PlayerShip) {
        ball->Self().SetPosition(PlayerShip->GetFirePosition());
        ball->Self().SetLayerOfTree(PlayerShip->Layer());
    }
    HearHits(*ball, &Item_LongRangeBullet::OnBulletHit);
    ball->Self().SetActive(true);
    IsFiring = false;
    if (!Target || !PlayerShip)
        return;
    const Vec3 start = ball->Self().Position();
    const Vec3 aim = Target->GetDamageTargetPosition();
    ball->Self().LookAt(aim);
    // The height is at least LongShotHeight but never below the muzzle: a start at y 0.2 gives
    // 0.35, and one at 0.8 gives 0.8.
    ball->FireAtTargetSinWave(false, start, aim, std::max(LongShotHeight, start.y),
                              Distance(start, aim) / LongShotSpeed, 1);
}

// Several colliders of one unit in the burst mean several hits.
void Item_LongRangeBullet::OnBulletHit(Projectile& projectile, Vec3 position, int, IDamageable*) {
    // Listening ends first, so one ball bursts once even if it reports another hit. The unit and
    // damage passed in go unused: the burst looks up the enemies within its radius and asks
    // Damage() anew for each collider.
    StopHearing(projectile);
    BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::EXPLOSION_BOMB, position);
    for (const Collider* collider : Physics::OverlapSphere(position, LongShotBurst, ENEMY_LAYER_MASK))
        if (const Ref<IDamageable> unit = GetDamageable(*collider))
            unit->Hit(Damage(), true, true, true);
}

// A rack that is already filled is kept. A rocket the pool could not give is stored as null, so
// the rack still has its three places and later loops must test each one.
void Item_Missle::OnItemBegin(int idx) {
    ShipItem::OnItemBegin(idx);
    if (!Missles.empty())
        return;
    const Curve speed{{{0, 0}, {0.5f, 0}, {1, 1, 2, 2}}};
    for (int index = 0; index < RackSize; ++index) {
        const auto rocket = BrinkoObjectManager::Instance->GetWeapon<VerrinSmartProjectile>(WeaponToFire);
        if (rocket) {
            rocket->StatusEffects = StatusEffects;
            rocket->SpeedCurve = speed;
            rocket->KeepAlive = true;
            rocket->RotateToPath = true;
        }
        Missles.push_back(rocket);
    }
}

void Item_Missle::Fire() {
    if (Missles.empty())
        return;
    ShipItem::Fire();
    // Raised before the routine starts, since IsFiring is cleared at once and cannot show that
    // rockets are still leaving. OnItemEnd reads this flag to decide whether the rack may go yet.
    VolleyUnderWay = true;
    StartRoutine(FireMissleCallback());
    IsFiring = false;
}

Routine Item_Missle::FireMissleCallback() {
    // By index, since a volley that ends meanwhile after the item was taken off puts the whole rack away.
    for (std::size_t index = 0; index < Missles.size(); ++index) {
        const Ref<VerrinSmartProjectile> rocket = Missles[index];
        if (!PlayerShip)
            break;
        // Target is read afresh for each rocket. A place without a rocket or target launches
        // nothing but still takes its 0.4 seconds, so a full pass lasts about 1.2 seconds.
        if (rocket && Target) {
            rocket->OnProjectileHit.Add(this, &Item_Missle::OnMissleHit);
            const Vec3 start = AboveGun(*PlayerShip);
            rocket->Self().SetPosition(start);
            rocket->Self().SetLocalEuler(RackTilt);
            rocket->Self().SetActive(true);
            rocket->FireAt(start, Target->GetTransform(), RackArcHeight, RackDamage, RackSpeed, E_GAME_SFX::LARGE_SHOT,
                           E_GAME_SFX::IMPACT_THUD, 1);
        }
        co_await Seconds(RackInterval);
    }
    co_await NextFrame();
    IsFiring = false;
    VolleyUnderWay = false;
    // OnItemEnd left the rack alone while this volley ran, so putting it away falls to the
    // volley's end.
    if (HasEnded)
        PutAwayMissiles();
}

// The rocket is only switched off, not stashed: it stays in Missles for the next volley, which
// adds the listener again.
void Item_Missle::OnMissleHit(Projectile& projectile, Vec3, int, IDamageable*) {
    projectile.OnProjectileHit.Remove(this, &Item_Missle::OnMissleHit);
    projectile.Self().SetActive(false);
}

// The rack is the item's own, so it goes when the item does, once a volley in flight has been loosed.
void Item_Missle::OnItemEnd() {
    HasEnded = true;
    if (!VolleyUnderWay)
        PutAwayMissiles();
    ShipItem::OnItemEnd();
}

// The exchange empties Missles before the loop, so a second call finds nothing and no rocket is
// stashed twice. Listener and KeepAlive are undone first, so the rocket does not go back with this
// item's settings for them.
void Item_Missle::PutAwayMissiles() {
    for (const Ref<VerrinSmartProjectile>& rocket : std::exchange(Missles, {}))
        if (rocket) {
            rocket->OnProjectileHit.Remove(this, &Item_Missle::OnMissleHit);
            rocket->KeepAlive = false;
            Stash(rocket);
        }
}

float Item_TechMissile::GetRandomDirection() {
    return Random.Value() > 0.5f ? 1.f : -1.f;
}

void Item_TechMissile::Fire() {
    ShipItem::Fire();
    StartRoutine(FireCallback());
}

// IsFiring stays set until the whole volley is out, 1.5 seconds with the defaults of 3 missiles
// and 0.5 seconds each.
Routine Item_TechMissile::FireCallback() {
    co_await Volley(PlayerShip, Target, false);
    IsFiring = false;
}

Routine Item_TechMissile::FireToTarget(Ref<IDamageable> target) {
    co_await Volley(GameManager::GetPlayer().Get(), std::move(target), true);
}

// Volleys may overlap, as a rocket battery's do: each counts its own missiles, and only the latest is listed in
// Missiles, which an earlier one must not touch once it has been replaced.
Routine Item_TechMissile::Volley(Ref<IShip> ship, Ref<IDamageable> target, bool holdWhilePaused) {
    // A negative count becomes 0; cast to size_t as it is, it would ask for an enormous list.
    const int count = std::max(MissileCount, 0);
    const int volley = ++Volleys;
    Missiles.assign(static_cast<std::size_t>(count), nullptr);
    for (int index = 0; index < count; ++index) {
        if (holdWhilePaused)
            co_await GameManager::WhilePaused();
        const Ref<Projectile_TechMissile> missile =
            BrinkoObjectManager::Instance->GetWeapon<Projectile_TechMissile>(WeaponToFire);
        if (missile)
            missile->InAirVFX = InAirVFX;
        // If volley 1 is still running when volley 2 begins, Volleys is 2 and volley 1 stops
        // writing. Its index might not even fit the list, which was resized for the newer volley.
        if (volley == Volleys)
            Missiles[static_cast<std::size_t>(index)] = missile;
        // The wait lies between taking a missile and launching it, so with 0.5 seconds the first
        // leaves at 0.5 and the second at 1.0.
        co_await Seconds(SpawnDelay);
        // One taken for a ship that has gone goes back unlaunched, or it would stay out of its pool for good.
        if (!ship) {
            StashOrDestroy(missile);
            co_return;
        }
        if (missile)
            Launch(*missile, *ship, target.Get());
    }
}

void Item_TechMissile::Launch(Projectile_TechMissile& missile, IShip& ship, IDamageable* target) {
    SceneObject& body = missile.Self();
    const Vec3 from = ship.GetTransform().Position();
    body.SetPosition(ship.GetFirePosition());
    body.SetLocalScale(Vec3(SwarmScale));
    const Vec3 away = target ? DirectionTo(target->GetDamageTargetPosition(), ship.GetDamageTargetPosition())
                             : ship.GetTransform().Forward();
    // The point to face is reckoned from the ship's position, not from the gun where the missile
    // sits, and is raised by half a unit.
    body.LookAt(from + away + Axis::Up * 0.5f);
    body.SetLayerOfTree(ship.Layer());
    SetEffects(missile);
    missile.SetDamage(Damage());
    missile.StatusEffects = StatusEffects;
    body.SetActive(true);
    // The target's own speed is added to the drawn one: a draw of 3 against a target moving at 5
    // gives 8. Frequencies and the lateral offset get a random sign so that missiles weave to
    // different sides, while abs keeps the vertical offset from going negative.
    missile.LaunchMissile(target, TurnSpeed.GetRandom(), MoveSpeed.GetRandom() + RandomSpeedOf(target),
                          VerticalFrequency.GetRandom() * GetRandomDirection(), std::abs(VerticalOffset.GetRandom()),
                          LateralFrequency.GetRandom() * GetRandomDirection(),
                          LateralOffset.GetRandom() * GetRandomDirection(), DistanceCheck);
}

// Effects, sounds, damage range and status effects are copied to the inner item before the sweep,
// so its volleys carry the launcher's. Without an inner item the sweep still runs but no volley
// follows.
void Item_MissileLauncher::Fire() {
    ShipItem::Fire();
    if (MissileToFire) {
        Item_TechMissile& volley = *MissileToFire;
        volley.OnLaunchVFX = OnLaunchVFX;
        volley.InAirVFX = InAirVFX;
        volley.OnHitVFX = OnHitVFX;
        volley.OnSplashVFX = OnSplashVFX;
        volley.OnLaunchSFX = OnLaunchSFX;
        volley.OnHitSFX = OnHitSFX;
        volley.OnSplashSFX = OnSplashSFX;
        volley.DamageRange = DamageRange;
        volley.StatusEffects = StatusEffects;
    }
    BrinkoAudioManager::SFXManager->PlaySFX(RadarSound);
    StartRoutine(DoRadarSweep(PlayerShip));
    IsFiring = false;
}

Routine Item_MissileLauncher::DoRadarSweep(Ref<IShip> ship) {
    const auto radar = BrinkoObjectManager::Instance->GetWeapon<RegisterEntityOnTouch>(WeaponToFire);
    if (!radar || !ship)
        co_return;
    radar->Self().SetLayerOfTree(ship->Layer());
    radar->SelectedEntityVFX = SelectedEntityVFX;
    radar->SelectedEntitySFX = SelectedEntitySFX;
    if (GameManager::ACTIVATION_TRIGGER)
        radar->Self().SetParent(&GameManager::ACTIVATION_TRIGGER->Self());
    // Placed after the change of parent, so that the new parent cannot shift it.
    radar->Self().SetPosition(WithY(ship->GetTransform().Position(), SweepHeight));
    radar->Self().SetActive(true);
    // Waits until the radar is switched off, and through a pause even if it already is. Radar and
    // inner item are tested again afterwards, as either may have gone in the meantime.
    while (radar && (radar->Self().IsActiveInScene() || GameManager::GameIsPaused()))
        co_await NextFrame();
    if (!radar || !MissileToFire)
        co_return;
    // A copy, because the volleys take many frames and the radar's own list may change during
    // them.
    const std::vector<Ref<IDamageable>> touched = radar->Entities;
    for (const Ref<IDamageable>& unit : touched) {
        if (!ship)
            co_return;
        // Each volley is awaited before the next begins, so units are served in turn: at 1.5
        // seconds a volley, the fourth unit's begins after 4.5 seconds.
        co_await MissileToFire->FireToTarget(unit);
    }
}

} // namespace skerrow
