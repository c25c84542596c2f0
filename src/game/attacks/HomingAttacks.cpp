/*
 * Launches the weapons that chase their targets: a boomerang thrown straight from the muzzle, and
 * homing missiles chosen by a radar sweep. The boomerang is set up and released within a single
 * Attack call. The missile launcher instead starts Sweep as a routine on the GameManager; it waits
 * for the radar disc to finish, then runs one Salvo after another, and each Salvo passes its
 * missiles to Launch. Those routines last many frames, so unit, target and radar are held by Ref
 * and tested again after waits, before they are used.
 */
#include "game/attacks/HomingAttacks.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/ai/IBrinkoAI.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/ProjectileSmartKinds.h"
#include "game/weapons/Projectile_TechMissile.h"
#include "game/weapons/RegisterEntityOnTouch.h"

#include <cmath>

namespace skerrow {

namespace {

// Matched against the names of the emitters under the blade, so renaming the emitter there would
// leave the glow unscaled.
constexpr std::string_view BoomerangGlowName = "PS_Boomerang";
/// Missiles leave backwards and this much above the unit's middle, and turn about in flight.
constexpr float MissileRise = 1;

float RadiusOf(const IDamageable& damageable) {
    const Ref<CapsuleCollider> capsule = damageable.GetDamageCollider();
    return capsule ? capsule->Radius : 0;
}

// The length of the velocity, without its direction; zero for a target that has no body, such as
// one that cannot move.
float SpeedOf(const IDamageable& damageable) {
    const Ref<Body> body = damageable.RigidbodyComponent();
    return body ? Length(body->Velocity) : 0;
}

} // namespace

REFLECT(AIAttackBehavior_Boomerang, AIBehavior_Attack, FIELDS(SpacialSound, MoveSpeed, RotationSpeed, WeaponScale));
REFLECT(AIAttackBehaviour_Necromancer, AIAttackBehavior_Boomerang);
REFLECT(AIAttackBehavior_MissileLauncher, AIBehavior_Attack,
        FIELDS(RadarSound, SelectedEntityVFX, SelectedEntitySFX, RadarRadius, RocketSize, MissileCount, SpawnDelay,
               TurnSpeed, MoveSpeed, VerticalFrequency, VerticalOffset, LateralFrequency, LateralOffset,
               DistanceCheck));

// Replaces all the unit's timers, including those of its other attacks: with three attack
// behaviours the list becomes 2, 2, 2.
void AIAttackBehavior_Boomerang::Initialize(IBrinkoAI& unit) {
    unit.AttackTimers.assign(unit.GetAttackBehaviors().size(), FirstThrowSeconds);
}

void AIAttackBehavior_Boomerang::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    const auto boomerang =
        target ? BrinkoObjectManager::Instance->GetWeapon<Projectile_Boomerang>(WeaponToFire) : nullptr;
    if (!boomerang)
        return;
    SceneObject& muzzle = MuzzleOf(unit, index);
    unit.PlayFollowVFX(OnLaunchVFX, muzzle.Position(), muzzle.Rotation());
    // Thrown without a sound of its own: its whirr carries the noise.
    boomerang->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    boomerang->SetSFX(E_GAME_SFX::NONE, OnHitSFX, OnSplashSFX);
    boomerang->Self().SetLayerOfTree(unit.Layer());
    // A virtual step, which lets a derived thrower scale more than the blade itself.
    SetBoomerangScale(*boomerang);
    boomerang->RotateToPath = false;
    boomerang->ParticleFollow = true;
    boomerang->ApplyStatusEffectsOnDeath = false;
    boomerang->Self().SetPosition(muzzle.Position());

    // Works on a copy, so the damage rolled for this throw does not end up in the shared HitInfo.
    DamageHitInfo hit = HitInfo;
    hit.Damage = DamageRange().GetRandom();
    boomerang->SetDamage(hit);
    boomerang->SpacialSound = SpacialSound;
    boomerang->Self().SetActive(true);
    boomerang->KeepAlive = false;
    // Faces a point one capsule radius above the target's middle; from there on FollowTarget does
    // the steering.
    boomerang->Self().LookAt(target->GetDamageTargetPosition() + Axis::Up * RadiusOf(*target));
    boomerang->FollowTarget(target, MoveSpeed, RotationSpeed);
}

void AIAttackBehavior_Boomerang::SetBoomerangScale(Projectile_Boomerang& boomerang) const {
    boomerang.Self().SetLocalScale(WeaponScale);
}

void AIAttackBehaviour_Necromancer::SetBoomerangScale(Projectile_Boomerang& boomerang) const {
    AIAttackBehavior_Boomerang::SetBoomerangScale(boomerang);
    // Attack sets the scale before it switches the boomerang on, so inactive emitters have to be
    // searched too.
    for (const auto& glow : boomerang.Self().GetAllInChildren<ParticleEmitter>(Inactive::Include))
        if (glow->Self().Name == BoomerangGlowName)
            glow->Self().SetLocalScale(WeaponScale);
}

float AIAttackBehavior_MissileLauncher::GetRandomDirection() {
    return Random.Value() > 0.5f ? 1.f : -1.f;
}

void AIAttackBehavior_MissileLauncher::Attack(int index, IBrinkoAI& unit, IDamageable*) {
    GameManager::Instance()->StartRoutine(Sweep(&unit, index));
}

// Runs in two stages: the disc gathers whatever it touches, and only when it has switched off are
// missiles sent. Since each salvo is awaited, targets are served in turn; with the default three
// missiles and 0.5 seconds before each, two targets take about 3 seconds.
Routine AIAttackBehavior_MissileLauncher::Sweep(Ref<IBrinkoAI> unit, int index) {
    PlaySoundEffect(RadarSound);
    const auto radar = BrinkoObjectManager::Instance->GetWeapon<RegisterEntityOnTouch>(WeaponToFire);
    if (!radar)
        co_return;
    SceneObject& disc = radar->Self();
    disc.SetLayerOfTree(unit->Layer());
    radar->SelectedEntityVFX = SelectedEntityVFX;
    radar->SelectedEntitySFX = SelectedEntitySFX;
    disc.SetParent(&unit->GetTransform());
    // Set after the parent, so that the disc lies at water level under the unit whatever the
    // unit's own height is.
    disc.SetPosition(WaterLevel(unit->GetTransform().Position()));
    disc.SetLocalScale(Vec3(RadarRadius));
    disc.SetActive(true);
    // The disc going inactive marks the end of the sweep. The pause test keeps the routine waiting
    // if the disc is off while the game is paused, so no salvo starts during a pause.
    while (radar && (disc.IsActive() || GameManager::GameIsPaused())) {
        // A wreck takes what hangs on it down with it: the radar finishes its turn where the unit sank.
        if ((!unit || unit->IsDead()) && disc.Parent())
            disc.SetParent(nullptr);
        co_await NextFrame();
    }
    if (!radar)
        co_return;
    // Copied because the salvos last many frames, in which the radar may be taken from the pool
    // again and its list changed.
    const std::vector<Ref<IDamageable>> touched = radar->Entities;
    for (const Ref<IDamageable>& target : touched) {
        // A launcher that is gone fires no more; one merely dead finishes what it began.
        if (!unit)
            co_return;
        if (target)
            co_await Salvo(unit, target, index);
    }
}

// Ends early without a free missile, or when the unit or target is gone. That ends only this
// target's share; Sweep then goes on to the next one.
Routine AIAttackBehavior_MissileLauncher::Salvo(Ref<IBrinkoAI> unit, Ref<IDamageable> target, int index) {
    for (int shot = 0; shot < MissileCount; ++shot) {
        co_await GameManager::WhilePaused();
        // The kind is fixed here because WeaponToFire already names the radar disc.
        const auto missile =
            BrinkoObjectManager::Instance->GetWeapon<Projectile_TechMissile>(E_POOL_WEAPON::HOMING_MISSILE);
        if (!missile)
            co_return;
        missile->InAirVFX = InAirVFX;
        co_await Seconds(SpawnDelay);
        // The missile was taken before the wait, so if either end has vanished meanwhile it must
        // be given back here.
        if (!unit || !target) {
            StashOrDestroy(missile);
            co_return;
        }
        Launch(*missile, *unit, *target, index);
    }
}

void AIAttackBehavior_MissileLauncher::Launch(Projectile_TechMissile& missile, IBrinkoAI& unit, IDamageable& target,
                                              int index) const {
    SceneObject& body = missile.Self();
    const Vec3 home = unit.GetTransform().Position();
    body.SetPosition(MuzzleOf(unit, index).Position());
    body.SetLocalScale(Vec3(RocketSize));
    // A point on the far side of the unit from the target: with the unit at x = 0 and the target
    // at x = 10, it lies at negative x. Its height is then replaced, so only the horizontal
    // direction counts.
    const Vec3 away = home + DirectionTo(target.GetDamageTargetPosition(), home);
    body.LookAt(WithY(away, unit.GetDamageTargetPosition().y + MissileRise));
    body.SetLayerOfTree(unit.Layer());
    missile.SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, OnLaunchVFX);
    missile.SetSFX(OnLaunchSFX, OnHitSFX, OnSplashSFX);
    missile.SetDamage(DamageRange().GetRandom());
    missile.StatusEffects = StatusEffects;
    body.SetActive(true);
    // The target's speed is added so that a fleeing one can still be caught: a roll of 2 against a
    // target moving at 3 gives 5. The random signs make missiles of one salvo weave to different
    // sides, while the vertical offset is kept from being negative.
    missile.LaunchMissile(&target, TurnSpeed.GetRandom(), MoveSpeed.GetRandom() + SpeedOf(target),
                          VerticalFrequency.GetRandom() * GetRandomDirection(), std::abs(VerticalOffset.GetRandom()),
                          LateralFrequency.GetRandom() * GetRandomDirection(),
                          LateralOffset.GetRandom() * GetRandomDirection(), DistanceCheck);
}

} // namespace skerrow
