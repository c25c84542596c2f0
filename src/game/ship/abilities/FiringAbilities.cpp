/*
 * Fires the ship's special weapons in timed patterns: turret volleys, mines, machine guns, one
 * muzzle after another, and a torpedo's launch and reload clips. Each callback is a coroutine that
 * alternates actions with waits, so the order of its lines is the order in play. All but the
 * torpedo hand their DamageRange to their weapon before the first shot, so the weapon carries the
 * ability's damage. The mine launcher reuses the volley code of ActiveShipAbility_Projectile and
 * runs it twice.
 */
#include "game/ship/abilities/FiringAbilities.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/items/kinds/Item_MachineGun.h"
#include "game/items/kinds/Item_Shotgun.h"
#include "game/items/kinds/SniperItems.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {
namespace {

/// Aim points of the sequential guns sit just above the water.
constexpr float SequentialAimHeight = 0.1f;

float ShipClipLength(const Ship& ship, std::string_view name) {
    return GetAnimationTime(ship.ShipAnimationComponent.Get(), name);
}

/// The clip's length, or one frame for a missing clip.
Routine WaitForClip(float length) {
    if (length > 0)
        co_await Seconds(length);
    else
        co_await NextFrame();
}

} // namespace

REFLECT_RECORD(ActiveShipAbility_Projectile::TurretData, FIELDS(MuzzleTransform, IniitalRange, Range, FireDelay));
REFLECT(ActiveShipAbility_Projectile, ActiveShipAbility,
        FIELDS(NumTimesToFire, TimeBetweenNextTurret, Weapon, Turrets));
REFLECT(ActiveShipAbility_LaunchMine, ActiveShipAbility_Projectile);
REFLECT_RECORD(ActiveShipAbility_MachineGun::MuzzleTransform, FIELDS(TurretTransform, TurretEffect));
REFLECT(ActiveShipAbility_MachineGun, ActiveShipAbility,
        FIELDS(TurretMuzzles, FireOffsetDelay, MachineGunWeapon, AbilityAnimName, AbilityAnimWrapMode, MoveAnimName,
               MoveAnimWrapMode));
REFLECT(ActiveShipAbility_SequentialFire, ActiveShipAbility, FIELDS(Weapon, Muzzles, TimeBetweenShots));
REFLECT(ActiveShipAbility_ShootParticle, ActiveShipAbility,
        FIELDS(Weapon, OnLaunchSFX, WeaponTransforms, TimeBetweenShots));
REFLECT(ActiveShipAbility_Sniper, ActiveShipAbility,
        FIELDS(Weapon, OnLaunchSFX, WeaponTransforms, Effects, TimeBetweenShots));
REFLECT(ActiveShipAbility_Torpedo, ActiveShipAbility, FIELDS(TorpedoAnimation, LaunchSpeed, TimeBetweenReload));

// Volleys.

void ActiveShipAbility_Projectile::OnCreate() {
    ActiveShipAbility::OnCreate();
    Weapon->DamageRange = DamageRange;
}

std::vector<AbilityStatInfo> ActiveShipAbility_Projectile::GetStats() const {
    float damage = static_cast<float>(Weapon->BaseDamage());
    float radius = 0;
    // The stat shows the strongest single source, not a sum: a base of 10 with effects of 25 and 4
    // per second shows 25.
    for (const StatusEffectData& effect : Weapon->StatusEffects) {
        damage = std::max(damage, static_cast<float>(effect.DamagePerSecond));
        radius = std::max(radius, effect.Radius);
    }
    return {CooldownStat(), {"Damage", "", damage}, {"Blast Radius", "Splash", radius}};
}

Routine ActiveShipAbility_Projectile::FireAbilityCallback() {
    co_await FireProjectileSeries();
}

Routine ActiveShipAbility_Projectile::FireProjectileSeries() {
    co_await ActiveShipAbility::FireAbilityCallback();
    Ship& ship = *ShipComponent;
    ship.PlayAnimation("start", 1, Playback::Once);
    co_await WaitForClip(ShipClipLength(ship, "start"));
    co_await FireVolleys(true);
    ship.PlayAnimation("end", 1, Playback::Once);
    co_await WaitForClip(ShipClipLength(ship, "end"));
    ship.PlayAnimation("move", 1, Playback::Loop);
}

Routine ActiveShipAbility_Projectile::FireVolleys(bool withSound) {
    for (int volley = 1; volley <= NumTimesToFire; ++volley) {
        // One sound covers the whole volley, however many turrets it has.
        if (withSound && AudioSourceComponent)
            AudioSourceComponent->Play();
        for (const TurretData& turret : Turrets) {
            // Only the first volley uses IniitalRange. Later ones walk outwards in multiples of
            // Range: with a Range of 3 the second volley aims 6 ahead and the third 9.
            const float distance = volley == 1 ? turret.IniitalRange : turret.Range * static_cast<float>(volley);
            const SceneObject& muzzle = *turret.MuzzleTransform;
            Weapon->FireToPosition(muzzle, Flat(muzzle.Position() + muzzle.Forward() * distance), true);
            // Each turret's delay adds to the gap between volleys: two turrets at 0.1 and a
            // TimeBetweenNextTurret of 0.5 make 0.7 a volley.
            co_await Seconds(turret.FireDelay);
        }
        co_await Seconds(TimeBetweenNextTurret);
    }
}

Routine ActiveShipAbility_LaunchMine::FireAbilityCallback() {
    co_await FireProjectileSeries();
    // A second round, silent and without clips, whose count starts at 1 again, so its ranges
    // repeat from IniitalRange. With NumTimesToFire at 3 each turret fires 6 times in all.
    co_await FireVolleys(false);
}

// Machine guns.

float ActiveShipAbility_MachineGun::WaitTime() const {
    // The time one burst takes: 20 particles at 0.1 apart last 2.
    return MachineGunWeapon->TimeBetweenShots * static_cast<float>(MachineGunWeapon->ParticleCount);
}

std::vector<AbilityStatInfo> ActiveShipAbility_MachineGun::GetStats() const {
    return {CooldownStat(), {"Duration", "", WaitTime()}, DamageStat(DamageRange.Average())};
}

void ActiveShipAbility_MachineGun::OnFirstFrame() {
    ActiveShipAbility::OnFirstFrame();
    MachineGunWeapon->DamageRange = DamageRange;
    Length = static_cast<int>(TurretMuzzles.size());
}

void ActiveShipAbility_MachineGun::FireGun(const MuzzleTransform& gun) const {
    // The aim follows the ship's bow from each muzzle, so the guns fire in parallel even if their
    // transforms are turned.
    SceneObject& muzzle = *gun.TurretTransform;
    MachineGunWeapon->FireTowardsPosition(
        muzzle, Flat(muzzle.Position() + ShipComponent->Self().Forward() * MachineGunWeapon->MaxRange()));
}

Routine ActiveShipAbility_MachineGun::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    ShipComponent->PlayAnimation("Guns", 1, AbilityAnimWrapMode);
    for (const MuzzleTransform& gun : TurretMuzzles)
        if (gun.TurretEffect)
            gun.TurretEffect->Play();
    if (!TurretMuzzles.empty()) {
        FireGun(TurretMuzzles[0]);
        // Sets only the first gun apart; the rest then fire together, with no gap among them.
        co_await Seconds(FireOffsetDelay);
        for (size_t i = 1; i < TurretMuzzles.size(); ++i)
            FireGun(TurretMuzzles[i]);
    }
    // The turret effects run on for one burst time after the last gun has fired.
    co_await Seconds(WaitTime());
    for (const MuzzleTransform& gun : TurretMuzzles)
        if (gun.TurretEffect)
            gun.TurretEffect->Stop();
    // A second burst time passes before the Move clip, so a burst of 2 keeps the callback busy for
    // 4 after the last gun.
    co_await Seconds(WaitTime());
    ShipComponent->PlayAnimation("Move", 1, MoveAnimWrapMode);
}

// One muzzle after another.

void ActiveShipAbility_SequentialFire::OnCreate() {
    ActiveShipAbility::OnCreate();
    Weapon->DamageRange = DamageRange;
}

Routine ActiveShipAbility_SequentialFire::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    for (const Ref<SceneObject>& muzzle : Muzzles) {
        // Each muzzle aims along its own forward, unlike the machine guns, so shots can fan out.
        Weapon->FireToPosition(
            *muzzle, WithY(muzzle->Position() + muzzle->Forward() * Weapon->MaxRange(), SequentialAimHeight), true);
        co_await Seconds(TimeBetweenShots);
    }
}

void ActiveShipAbility_ShootParticle::OnCreate() {
    ActiveShipAbility::OnCreate();
    Weapon->DamageRange = DamageRange;
}

Routine ActiveShipAbility_ShootParticle::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    // Played once for the whole series, not for each shot.
    PlaySoundEffect(OnLaunchSFX);
    for (const Ref<SceneObject>& point : WeaponTransforms) {
        ShipComponent->PlayAnimation("ability", 1, Playback::Once);
        Weapon->FireFromTransform(*point);
        co_await Seconds(TimeBetweenShots);
    }
}

void ActiveShipAbility_Sniper::OnCreate() {
    ActiveShipAbility::OnCreate();
    Weapon->DamageRange = DamageRange;
}

Routine ActiveShipAbility_Sniper::FireAbilityCallback() {
    co_await ActiveShipAbility::FireAbilityCallback();
    PlaySoundEffect(OnLaunchSFX);
    for (size_t i = 0; i < WeaponTransforms.size(); ++i) {
        ShipComponent->PlayAnimation("ability", 1, Playback::Once);
        Weapon->FireFromTransform(*WeaponTransforms[i]);
        // Effects pairs with WeaponTransforms by index and may be shorter or have empty entries;
        // such a shot is fired without an effect.
        if (i < Effects.size() && Effects[i])
            Effects[i]->Play();
        co_await Seconds(TimeBetweenShots);
    }
    ShipComponent->PlayAnimation("move", 1, Playback::Loop);
}

// Torpedoes.

Routine ActiveShipAbility_Torpedo::FireAbilityCallback() {
    PlayAnimation(*TorpedoAnimation, LaunchClip, false, 1, Playback::Once);
    // Runs from the start of the launch clip, not from its end, as nothing waits for that clip.
    co_await Seconds(TimeBetweenReload);
    PlayAnimation(*TorpedoAnimation, ReloadClip, false, 1, Playback::Once);
    co_await WaitForClip(GetAnimationTime(TorpedoAnimation.Get(), ReloadClip));
    // Awaited last here, where the gun abilities above await it before they fire, so the base
    // steps begin only when the reload clip is over.
    co_await ActiveShipAbility::FireAbilityCallback();
}

} // namespace skerrow
