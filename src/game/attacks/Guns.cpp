/*
 * Fires particle guns from the pool in bursts, streams or one pellet a point. The common path
 * takes a gun, copies the behaviour's effects, damage and layer onto it, mounts it on the muzzle,
 * sets whom it can hit and its burst, and then starts it. The shotgun prepares its gun in Load,
 * which the final boss's volley shares; the machine gun does so in Fire, which the spiral reaches
 * after a wait. The volley and the spiral go on after their call returns, as routines on the
 * GameManager, so they check their references again after waiting.
 */
#include "game/attacks/Guns.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/IBrinkoAI.h"
#include "game/ai/movement/AIBehavior_Movement.h"
#include "game/attacks/ParticleAttacks.h"
#include "game/bosses/kinds/BrinkoBoss_Snake.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

namespace {

/// A stream makes many shots, so each is quieter than a single gun.
constexpr float StreamVolume = 0.4f;
/// The final boss's pellets come one a point, whatever the burst says.
constexpr float VolleyBurstInterval = 1;
constexpr float SpiralWindUp = 2;
constexpr float SpiralWindDown = 2;

// A missing unit and one with less than 1 health both count as dead.
bool IsAlive(const IDamageable* unit) {
    return unit && unit->Health() >= 1;
}

/// A gun stops at the end of its emitter's time, which must not cut the stream short.
void LastTheStream(Projectile_Particle& gun, int bullets, float interval) {
    // Only ever lengthens: 20 bullets at 0.25 seconds need 5, so an emitter set to 3 is raised to
    // 5 and one set to 8 stays at 8.
    if (const Ref<ParticleEmitter> emitter = gun.ParticleSystemComp())
        emitter->Duration = std::max(emitter->Duration, interval * static_cast<float>(bullets));
}

BrinkoBoss_Snake* SnakeOf(const IBrinkoAI& unit) {
    const Ref<Body> body = unit.RigidbodyComponent();
    return body ? body->Self().Get<BrinkoBoss_Snake>() : nullptr;
}

} // namespace

REFLECT(AIAttackBehavior_Shotgun, AIBehavior_Attack, FIELDS(ParticleCount, CycleCount, TimeBetweenShots, PushForce));
REFLECT(AIAttackBehavior_FinalBossShotgun, AIAttackBehavior_Shotgun);
REFLECT(AIAttackBehavior_MachineGun, AIBehavior_Attack,
        FIELDS(ShouldLookAt, ParticleCount, TimeBetweenShots, PlayImpactSoundOnce));
REFLECT(AIAttackBehavior_LightningSpiral, AIAttackBehavior_MachineGun, FIELDS(NewMovementBehavior));
REFLECT(AIAttackBehavior_MultiMachineGun, AIBehavior_Attack,
        FIELDS(ParticleCount, TimeBetweenShots, PlayImpactSoundOnce));

// Leaves the collision side, the burst and the activation to the caller, because the single shot
// and the volley set them differently. Empty when the pool has none.
Ref<Projectile_Particle> AIAttackBehavior_Shotgun::Load(int index, IBrinkoAI& unit) const {
    const auto gun = BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(WeaponToFire);
    if (!gun)
        return nullptr;
    gun->OnHitSFX = OnHitSFX;
    gun->OnHitVFX = OnHitVFX;
    gun->Self().SetLayerOfTree(unit.Layer());
    MountOnMuzzle(*gun, unit, index);
    gun->PushForce = PushForce;
    gun->DamageRange = Damage;
    gun->StatusEffects = StatusEffects;
    gun->ShouldLookAt = true;
    return gun;
}

void AIAttackBehavior_Shotgun::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    const Ref<Projectile_Particle> gun = Load(index, unit);
    if (!gun)
        return;
    // Aimed after Load has mounted the gun, since the direction is taken from where it now stands.
    if (target)
        gun->Self().LookAt(target->GetDamageTargetPosition());
    gun->SetCollisionLayer(target ? GetTargetLayerMask(target->Layer()) : GetInvertedTargetLayerMask(unit.Layer()),
                           true);
    gun->SetBurstInfo(ParticleCount.GetRandom(), CycleCount, TimeBetweenShots.GetRandom());
    gun->Self().SetActive(true);
    PlaySoundEffect(OnLaunchSFX);
    unit.PlayFollowVFX(OnLaunchVFX, MuzzleOf(unit, index).Position(), gun->Self().Rotation());
    gun->StartFire(target);
    // Aimed at nobody, the gun has no one to follow and would never go back by itself.
    if (!target)
        gun->StashWhenSpent();
}

// The points are taken by value and moved into the routine, which goes on reading them after the
// caller has returned.
void AIAttackBehavior_FinalBossShotgun::AttackTargets(int index, std::vector<Vec3> targets, IBrinkoAI& unit) {
    const Ref<Projectile_Particle> gun = Load(index, unit);
    if (!gun)
        return;
    gun->SetCollisionLayer(GetInvertedTargetLayerMask(unit.Layer()), true);
    gun->SetBurstInfo(ParticleCount.GetRandom(), CycleCount, VolleyBurstInterval);
    gun->Self().SetActive(true);
    PlaySoundEffect(OnLaunchSFX);
    unit.PlayFollowVFX(OnLaunchVFX, MuzzleOf(unit, index).Position(), gun->Self().Rotation());
    GameManager::Instance()->StartRoutine(FireAtPoints(gun, std::move(targets)));
}

Routine AIAttackBehavior_FinalBossShotgun::FireAtPoints(Ref<Projectile_Particle> gun, std::vector<Vec3> targets) {
    for (const Vec3 point : targets) {
        if (!gun)
            co_return;
        gun->Self().LookAt(point);
        gun->Emit(1);
        // Three points at 0.5 seconds are shot at 0, 0.5 and 1; the wait after the last one delays
        // the stop to 1.5.
        co_await Seconds(TimeBetweenShots.GetRandom());
    }
    if (gun) {
        gun->StopParticle();
        gun->TryStashParticle();
    }
}

void AIAttackBehavior_MachineGun::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    if (target)
        FireWeapon(index, unit, *target);
    else
        FireWeapon(index, unit);
}

void AIAttackBehavior_MachineGun::FireWeapon(int index, IBrinkoAI& unit) {
    // Takes the target the unit has chosen by now and does not reset the gun's rotation, unlike
    // the overload below; with none chosen nothing is fired.
    if (IDamageable* target = unit.BehaviorInfo->TargetAttack.Get(); IsAlive(&unit) && target)
        Fire(index, unit, *target, false);
}

void AIAttackBehavior_MachineGun::FireWeapon(int index, IBrinkoAI& unit, IDamageable& target) {
    if (IsAlive(&unit))
        Fire(index, unit, target, true);
}

void AIAttackBehavior_MachineGun::Fire(int index, IBrinkoAI& unit, IDamageable& target, bool resetAim) {
    const auto gun = BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(WeaponToFire);
    if (!gun)
        return;
    gun->OnHitVFX = OnHitVFX;
    gun->OnHitSFX = OnHitSFX;
    gun->PlayImpactSoundOnce = PlayImpactSoundOnce;
    gun->Self().SetLayerOfTree(unit.Layer());
    gun->DamageRange = Damage;
    gun->ShouldLookAt = ShouldLookAt;
    SceneObject& body = gun->Self();
    body.SetParent(&MuzzleOf(unit, index));
    if (resetAim) {
        ResetTransform(body, true);
    } else {
        body.SetLocalPosition({});
        body.SetLocalScale(Vec3(1));
    }
    gun->StatusEffects = StatusEffects;
    gun->SetCollisionLayer(GetTargetLayerMask(target.Layer()), true);
    // One particle a cycle and ParticleCount cycles make the stream: a count of 10 at 0.2 seconds
    // gives ten single shots, where the shotgun sends its count in one burst and repeats it.
    gun->SetBurstInfo(1, ParticleCount, TimeBetweenShots);
    LastTheStream(*gun, ParticleCount, TimeBetweenShots);
    PlaySoundEffect(OnLaunchSFX, StreamVolume);
    unit.PlayFollowVFX(OnLaunchVFX, body.Position(),
                       LookDirection(unit.GetTransform().Position(), target.GetTransform().Position()));
    gun->StartFire(&target);
}

void AIAttackBehavior_LightningSpiral::Attack(int index, IBrinkoAI& unit, IDamageable* target) {
    if (!unit.GetMovementBehavior() || !IsAlive(target)) {
        // Fires as a plain machine gun when the unit has no movement behaviour or the target is
        // missing or dead; the qualified name keeps the call from coming back here.
        AIAttackBehavior_MachineGun::Attack(index, unit, target);
        return;
    }
    if (BrinkoBoss_Snake* snake = SnakeOf(unit))
        snake->SetNewMovementBehavior(NewMovementBehavior.Get());
    // The target is not passed on: after the wind-up FireWeapon reads the unit's target afresh,
    // and may find another or none.
    GameManager::Instance()->StartRoutine(Discharge(index, &unit));
}

Routine AIAttackBehavior_LightningSpiral::Discharge(int index, Ref<IBrinkoAI> unit) {
    co_await Seconds(SpiralWindUp);
    if (unit)
        FireWeapon(index, *unit);
    // FireWeapon only starts the stream and returns, so this counts from its start: the snake gets
    // its movement back 4 seconds after the attack began.
    co_await Seconds(SpiralWindDown);
    // Checked again because the unit may have died during the wait; a dead one is not given its
    // movement back.
    if (!unit || !IsAlive(unit.Get()))
        co_return;
    if (BrinkoBoss_Snake* snake = SnakeOf(*unit))
        snake->ResetMovementBehavior();
}

void AIAttackBehavior_MultiMachineGun::Attack(int index, IBrinkoAI& unit, IDamageable*) {
    IDamageable* target = unit.BehaviorInfo->TargetAttack.Get();
    // Goes by the unit's chosen target, not the one passed in, and takes nothing from the pool
    // without one.
    const auto guns = target ? BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(WeaponToFire) : nullptr;
    if (!guns)
        return;
    MountOnMuzzle(*guns, unit, index);
    for (const auto& barrel : guns->Self().GetAllInChildren<Projectile_Particle>(Inactive::Include)) {
        barrel->OnHitVFX = OnHitVFX;
        barrel->OnHitSFX = OnHitSFX;
        barrel->Self().SetLayer(unit.Layer());
        barrel->DamageRange = Damage;
        barrel->PlayImpactSoundOnce = PlayImpactSoundOnce;
        barrel->StatusEffects = StatusEffects;
        barrel->SetCollisionLayer(GetTargetLayerMask(target->Layer()), true);
        barrel->SetBurstInfo(1, ParticleCount, TimeBetweenShots);
        LastTheStream(*barrel, ParticleCount, TimeBetweenShots);
        barrel->Self().SetActive(true);
    }
    PlaySoundEffect(OnLaunchSFX, StreamVolume);
    unit.PlayFollowVFX(OnLaunchVFX, guns->Self().Position(),
                       LookDirection(unit.GetTransform().Position(), target->GetTransform().Position()));
    guns->PlayParticle(true);
}

} // namespace skerrow
