#include "game/bosses/gates/BossGateKinds.h"

#include "engine/animation/SplineMover.h"
#include "engine/animation/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/items/kinds/Item_MachineGun.h"
#include "game/items/kinds/Item_Particle.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/Projectile_Particle.h"

namespace skerrow {

namespace {

constexpr Vec3 FlameTurn{0, 90, 0};
constexpr float FlameLinger = 5;
constexpr float GateVolume = 8;
/// How quickly the carrier closes on the spline mover, for each second of the frame.
constexpr float FollowRate = 100;
constexpr float TurnRate = 50;

bool Carries(const ShipItem* item) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    return item && ship && ship->IsItemEquipped(item->ItemID());
}

} // namespace

REFLECT(BossGate_Shooting, BossGate, FIELDS(Weapon, ProjectileToFire, FireTarget),
        OPERATIONS(AnimEvent_ThrowProjectile));
REFLECT(BossGate_Broadside, BossGate_Shooting, FIELDS(ImpactEffect));
REFLECT(BossGate_Shark, BossGate_Shooting);
REFLECT(BossGate_BulletHell, BossGate_Shooting);
REFLECT_RECORD(BossGate_FlyingDragon::FireballData, FIELDS(Statue, Target, ImpactEffect));
REFLECT(BossGate_FlyingDragon, BossGate_Shooting, FIELDS(LeftFireball, RightFireball),
        OPERATIONS(AnimEvent_ThrowLeftProjectile, AnimEvent_ThrowRightProjectile));
REFLECT(BossGate_Mortar, BossGate, FIELDS(Weapon, ParticlePrefab, FireTarget), OPERATIONS(AnimEvent_ThrowProjectile));
REFLECT(BossGate_Crab, BossGate,
        FIELDS(Weapon, FlamethrowerPrefab, Gate, GateSound, SteamParticle, LeftSpline, RightSpline),
        OPERATIONS(SpawnFlamethrower, MoveGateDown, DestroyFlamethrower, SetAnimationDone));

bool BossGate_Shooting::CanOpenGate() const {
    return BossGate::CanOpenGate() && Carries(Weapon.Get());
}

bool BossGate_Shooting::Throw() const {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!Weapon || !ship || !FireTarget)
        return false;
    Weapon->FireToPosition(ProjectileToFire.Get(), ship->GetFireTransform(), FireTarget->Position(), false);
    return true;
}

void BossGate_Shooting::AnimEvent_ThrowProjectile() {
    if (Throw())
        Weapon->OnHit.Add(this, &BossGate_Shooting::OnWeaponHit);
}

void BossGate_Broadside::OnWeaponHit(IDamageable* hit, Vec3 position) {
    BossGate_Shooting::OnWeaponHit(hit, position);
    if (ImpactEffect)
        ImpactEffect->SetActive(true);
}

void BossGate_FlyingDragon::Launch(const FireballData& fireball) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!Weapon || !ship || !fireball.Target)
        return;
    const Ref<Projectile_Smart> shot =
        Weapon->FireToPosition(ProjectileToFire.Get(), ship->GetFireTransform(), fireball.Target->Position(), false);
    if (!shot)
        return;
    if (&fireball == &LeftFireball)
        shot->OnProjectileHit.Add(this, &BossGate_FlyingDragon::OnLeftHit);
    else
        shot->OnProjectileHit.Add(this, &BossGate_FlyingDragon::OnRightHit);
}

void BossGate_FlyingDragon::Topple(const FireballData& fireball) {
    if (fireball.ImpactEffect && !fireball.ImpactEffect->IsPlaying())
        fireball.ImpactEffect->Play();
    if (fireball.Statue)
        fireball.Statue->Restart();
}

bool BossGate_Mortar::CanOpenGate() const {
    return BossGate::CanOpenGate() && Carries(Weapon.Get());
}

void BossGate_Mortar::AnimEvent_ThrowProjectile() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (Weapon && ship && FireTarget)
        Weapon->FireTowardsPosition(ParticlePrefab.Get(), ship->GetFireTransform(), FireTarget->Position(),
                                    DYNAMIC_OBSTACLE_LAYER_MASK);
}

bool BossGate_Crab::CanOpenGate() const {
    return BossGate::CanOpenGate() && Carries(Weapon.Get());
}

void BossGate_Crab::ReparentPlayerToShipMove(bool isLeft) {
    BossGate::ReparentPlayerToShipMove(isLeft);
    SelectedSpline = isLeft ? LeftSpline : RightSpline;
    if (!SelectedSpline)
        return;
    SnapToSpline();
    SelectedSpline->StartMoving();
}

void BossGate_Crab::SnapToSpline() const {
    if (ShipMover && SelectedSpline) {
        ShipMover->SetPosition(SelectedSpline->Self().Position());
        ShipMover->SetRotation(SelectedSpline->Self().Rotation());
    }
}

Routine BossGate_Crab::WaitWhileAnimationIsPlaying(Ref<ClipMachine>) {
    IsAnimationPlaying = true;
    while (IsAnimationPlaying) {
        co_await EndOfFrame();
        if (!ShipMover || !SelectedSpline)
            continue;
        const float frame = Time::Delta();
        ShipMover->SetPosition(
            Lerp(ShipMover->Position(), SelectedSpline->Self().Position(), std::clamp(frame * FollowRate, 0.0f, 1.0f)));
        ShipMover->SetRotation(
            Slerp(ShipMover->Rotation(), SelectedSpline->Self().Rotation(), std::min(frame * TurnRate, 1.0f)));
    }
    SnapToSpline();
}

void BossGate_Crab::SpawnFlamethrower() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || !FlamethrowerPrefab)
        return;
    if (Flamethrower)
        Destroy(Flamethrower->Self());
    Flamethrower = &SpawnCopy(*FlamethrowerPrefab, &ship->GetFireTransform());
    ResetTransform(Flamethrower->Self(), true);
    Flamethrower->Self().SetLocalRotation(FromEuler(FlameTurn));
    Flamethrower->Self().SetActive(true);
    if (!Flamethrower->IsPlaying())
        Flamethrower->Play();
}

void BossGate_Crab::MoveGateDown() {
    InvokeUnpauseable(this, &BossGate_Crab::LowerGate, GateDelay);
}

void BossGate_Crab::LowerGate() {
    if (Gate)
        Gate->Restart();
    BrinkoAudioManager::SFXManager->PlaySingleClip(GateSound, GateVolume, false);
    if (SteamParticle) {
        SteamParticle->Self().SetActive(true);
        if (!SteamParticle->IsPlaying())
            SteamParticle->Play();
    }
}

void BossGate_Crab::DestroyFlamethrower() {
    if (Flamethrower) {
        Flamethrower->Stop();
        DestroyAfter(&Flamethrower->Self(), FlameLinger);
    }
    if (SteamParticle)
        SteamParticle->Stop();
}

} // namespace skerrow
