/*
 * Spins a bomb's mesh in flight, and on a hit swaps it for burst particles and a brief flame.
 * ThrowHitEvent hands the struck unit to Burst, which starts the flame and books Smother to put it
 * out. The struck unit is remembered until OnDisable, because the flame is told to ignore that
 * unit's collider and the same pair has to be restored. OnDisable also puts the mesh and the
 * hidden parts back for the next launch.
 */
#include "game/weapons/TbombProjectile.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

namespace {

constexpr float FlameTime = 0.3f;
constexpr float BurstTime = 6;

} // namespace

REFLECT(TbombProjectile, Projectile_Smart,
        FIELDS(DamageParticles, ParticleParent, TbombMesh, fireProjectile, fireCollider, spinSpeed, canSpinTbomb,
               spinDir));

// The search runs while the list is empty and takes in inactive children, since the bursts sit
// hidden until the impact.
const std::vector<Ref<Projectile_Particle>>& TbombProjectile::Bursts() {
    if (DamageParticles.empty())
        DamageParticles = Self().GetAllInChildren<Projectile_Particle>(Inactive::Include);
    return DamageParticles;
}

void TbombProjectile::OnEnable() {
    Projectile_Smart::OnEnable();
    canSpinTbomb = true;
    if (fireProjectile) {
        fireProjectile->KeepAlive = true;
        DamageHitInfo flame = HitInfo;
        // The halving is done on a copy, so HitInfo keeps the full damage and a second enable does
        // not halve it again.
        flame.Damage /= 2;
        fireProjectile->SetDamage(flame);
    }
}

void TbombProjectile::OnUpdate() {
    Projectile_Smart::OnUpdate();
    if (canSpinTbomb && TbombMesh)
        TbombMesh->SetLocalEuler(ToEuler(TbombMesh->LocalRotation()) + spinDir * spinSpeed * Time::Delta());
}

void TbombProjectile::ThrowHitEvent(IDamageable* hitEnt) {
    Projectile_Smart::ThrowHitEvent(hitEnt);
    if (hitEnt)
        Burst(*hitEnt);
}

void TbombProjectile::Burst(IDamageable& struck) {
    canSpinTbomb = false;
    if (TbombMesh) {
        TbombMesh->SetRotation(Self().Rotation());
        TbombMesh->SetActive(false);
    }
    if (ParticleParent)
        ParticleParent->SetActive(true);
    for (const Ref<Projectile_Particle>& burst : Bursts())
        if (burst)
            burst->PlayParticle(false);
    initialHitEnt = &struck;
    // Set before the flame is switched on, so that it does not begin by touching the hull it must
    // spare.
    SparePreyOfFlame(true);
    if (fireProjectile) {
        fireProjectile->Self().SetActive(true);
        InvokePauseable(this, &TbombProjectile::Smother, FlameTime);
    }
}

void TbombProjectile::Smother() {
    if (fireProjectile)
        fireProjectile->Self().SetActive(false);
}

void TbombProjectile::SparePreyOfFlame(bool spare) {
    if (!initialHitEnt || !fireCollider)
        return;
    if (const Ref<CapsuleCollider> hull = initialHitEnt->GetDamageCollider())
        Physics::IgnoreCollision(*hull, *fireCollider, spare);
}

void TbombProjectile::DoDestroy() {
    Projectile_Smart::DoDestroy();
    if (TbombMesh)
        TbombMesh->SetActive(false);
}

void TbombProjectile::StashProjectile() {
    InvokePauseable(StashLater(this), BurstTime);
}

void TbombProjectile::SetVFX(E_POOL_VFX inAir, E_POOL_VFX onHit, E_POOL_VFX onSplash, E_POOL_VFX onLaunch) {
    for (const Ref<Projectile_Particle>& burst : Bursts())
        if (burst)
            burst->SetVFX(inAir, onHit, onSplash, onLaunch);
}

void TbombProjectile::SetSFX(E_GAME_SFX launch, E_GAME_SFX hit, E_DEDICATED_GAME_SFX splash) {
    for (const Ref<Projectile_Particle>& burst : Bursts())
        if (burst)
            burst->SetSFX(launch, hit, splash);
}

void TbombProjectile::OnDisable() {
    Projectile_Smart::OnDisable();
    if (TbombMesh)
        TbombMesh->SetActive(true);
    if (ParticleParent)
        ParticleParent->SetActive(false);
    if (fireProjectile)
        fireProjectile->Self().SetActive(false);
    // This has to come before initialHitEnt is cleared: with no unit remembered the call returns
    // at once, and the flame would go on ignoring that hull in later launches.
    SparePreyOfFlame(false);
    initialHitEnt = nullptr;
}

} // namespace skerrow
