/*
 * Runs a unit's weapon mounts through a battle routine: each pass waits for a target, walks the
 * mounts in order and lets Decide say whether one fires, costs a frame or is passed over. The
 * firing itself is the virtual OnStartFire, which the derived kinds replace with led shots, ringed
 * missiles, a delayed strike or a particle gun. Passes and firing code share CurrentIndex and
 * CurrentTarget, so helpers such as PlayLaunch and LoadShot work on the mount whose turn it is.
 * Clearing BattleRoutine is what lets a later aggro start a new fight.
 */
#include "game/attacks/SequentialWeaponFire.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/weapons/ProjectileSmart.h"
#include "game/weapons/Projectile_Particle.h"
#include "game/weapons/SplashDamage.h"

namespace skerrow {

namespace {

/// Below this product of lengths the aim has no direction and counts as dead on.
constexpr float NoDirection = 1e-15f;
constexpr int MostSplashColliders = 20;
constexpr int ParticleCycles = 1;
constexpr float ParticleInterval = 0.25f;

} // namespace

// Source is not listed, as OnCreate fills it in at run time.
REFLECT_RECORD(WeaponTransform, FIELDS(Muzzle, FireDistance, AimTolerance));
REFLECT(SequentialWeaponFire, Component,
        FIELDS(Weapons, DamageRange, HitInfo, LaunchClip, HitClip, OnLaunchSFX, OnHitSFX, OnSplashSFX, OnLaunchVFX,
               InAirVFX, OnHitVFX, OnSplashVFX, DelayBetweenShots, DelayBetweenHits, DelayBetweenAttack),
        OPERATIONS(OnAggroed, OnUnaggroed));
REFLECT(SequentialWeaponFire_Projectile, SequentialWeaponFire, FIELDS(WeaponToFire, ProjectileTravelTime, Accuracy));
REFLECT(SequentialWeaponFire_BigRig, SequentialWeaponFire_Projectile,
        FIELDS(ForceStrength, AreaOfEffectRange, AOEDamagePercentage, HeightOffset, CenterRadius, FinalOffset));
REFLECT(SequentialWeaponFire_InstantHit, SequentialWeaponFire, FIELDS(HitRadius, BlastRadius, ForcePushMultiplier));
REFLECT(SequentialWeaponFire_Particle, SequentialWeaponFire, FIELDS(WeaponToFire, ParticleCount, PushForce));

// Aim is tested before reach, so a mount that fails both still costs a frame. With a tolerance of
// 30, a target 10 ahead and 10 to the side stands at 45 degrees and gives WaitAFrame.
SequentialWeaponFire::MountAction SequentialWeaponFire::Decide(Vec3 muzzleForward, Vec3 muzzle, Vec3 target,
                                                               float aimTolerance, float fireDistance) {
    const Vec3 toTarget = target - muzzle;
    const float lengths = skerrow::Length(muzzleForward) * skerrow::Length(toTarget);
    // A target right on the muzzle gets angle 0 here and distance 0 below, so with a tolerance of
    // 0 or more the mount fires.
    const float angle = lengths < NoDirection ? 0 : AngleBetween(muzzleForward, toTarget);
    if (angle > aimTolerance)
        return MountAction::WaitAFrame;
    // The limit itself is in reach: with a FireDistance of 12, a target at 12 is fired at and one
    // at 12.5 is skipped.
    if (fireDistance <= 0 || skerrow::Length(toTarget) <= fireDistance)
        return MountAction::Fire;
    return MountAction::Skip;
}

void SequentialWeaponFire::OnCreate() {
    // BigRig spaces its ring by this count, while BattleTick loops over the current size of
    // Weapons.
    Mounts = static_cast<int>(Weapons.size());
    for (WeaponTransform& mount : Weapons) {
        // One source for each mount, all on this component's own object, so each mount plays its
        // launch and hit clips through its own.
        AudioSource& source = Self().Add<AudioSource>();
        source.PlayOnEnable = false;
        source.Volume = BrinkoPlayerPrefs::SFXVolume();
        if (BrinkoAudioManager::Instance)
            source.Output = BrinkoAudioManager::GetMasterSFXGroup();
        mount.Source = &source;
    }
    GameManager::OnPlayerKilled.Add(this, &SequentialWeaponFire::StopFighting);
}

void SequentialWeaponFire::OnAggroed() {
    Entity = Self().Get<BrinkoAIEntity>();
    // A second aggro during a fight finds the handle set and starts no second loop.
    if (!BattleRoutine)
        BattleRoutine = StartRoutine(BattleTick());
}

void SequentialWeaponFire::OnUnaggroed() {
    StopFighting();
}

void SequentialWeaponFire::StopFighting() {
    StopAllRoutines();
    // A stopped routine never reaches the last line of BattleTick, so the handle has to be cleared
    // here as well, or OnAggroed would take the fight for one still running.
    BattleRoutine = {};
}

Routine SequentialWeaponFire::BattleTick() {
    // The rest also comes before the first pass, so a unit does not fire at the moment it is
    // aggroed.
    co_await AttackWait();
    // Aggro and health are looked at only between passes. A pass under way goes on through its
    // remaining mounts unless StopFighting ends it.
    while (Entity && Entity->IsAggro() && Entity->Health() > 0) {
        co_await GameManager::WhilePaused();
        bool didAttack = false;
        co_await WaitForTarget();
        OnAttackStart();
        // The index is a member because CurrentWeapon() reads it. After the loop it equals the
        // size of Weapons, so OnAttackEnd must not call CurrentWeapon().
        for (CurrentIndex = 0; CurrentIndex < static_cast<int>(Weapons.size()); ++CurrentIndex) {
            const Ref<SceneObject> muzzle = CurrentWeapon().Muzzle;
            // The target is checked for each mount, as the firing before it may have taken many
            // frames.
            if (!muzzle || !CurrentTarget)
                continue;
            switch (Decide(muzzle->Forward(), muzzle->Position(), CurrentTarget->GetDamageTargetPosition(),
                           CurrentWeapon().AimTolerance, CurrentWeapon().FireDistance)) {
            // The break leaves only the switch: after the frame the pass moves on to the next
            // mount, and this one gets its next chance in the next pass.
            case MountAction::WaitAFrame: co_await NextFrame(); break;
            case MountAction::Fire:
                didAttack = true;
                co_await OnStartFire(CurrentIndex);
                break;
            case MountAction::Skip: break;
            }
        }
        // A pass that fired nothing still gives up a frame. Without that, a pass of skipped mounts
        // could repeat endlessly within one frame. OnAttackEnd runs only after a pass that fired,
        // though OnAttackStart runs on each.
        if (didAttack) {
            OnAttackEnd();
            co_await AttackWait();
        } else {
            co_await NextFrame();
        }
    }
    BattleRoutine = {};
}

// The unit's target is read again on every frame of the wait: one that died or went out of reach is replaced by
// the next search, and the unit fires on.
Routine SequentialWeaponFire::WaitForTarget() {
    while (true) {
        CurrentTarget = Entity ? Entity->BehaviorInfo->TargetAttack : nullptr;
        // A target that is already valid ends the wait without costing a frame.
        if (CurrentTarget && CurrentTarget->IsTargetable())
            co_return;
        co_await NextFrame();
    }
}

Routine SequentialWeaponFire::OnStartFire(int) {
    co_await NextFrame();
}

Routine SequentialWeaponFire::ShotWait() const {
    co_await Seconds(DelayBetweenShots);
}

Routine SequentialWeaponFire::HitWait() const {
    co_await Seconds(DelayBetweenHits);
}

Routine SequentialWeaponFire::AttackWait() const {
    co_await Seconds(DelayBetweenAttack);
}

void SequentialWeaponFire::PlayLaunch() const {
    const Ref<SceneObject>& muzzle = CurrentWeapon().Muzzle;
    // The effect is played through the unit, so without an Entity only the clip is heard.
    if (Entity && muzzle)
        Entity->PlayFollowVFX(OnLaunchVFX, muzzle->Position(), muzzle->Rotation());
    PlayOnSource(LaunchClip);
}

void SequentialWeaponFire::PlayOnSource(const AudioClip& clip) const {
    const Ref<AudioSource>& source = CurrentWeapon().Source;
    if (!source || !clip)
        return;
    // The setting is read at each play, so a volume changed during the fight applies from the next
    // clip on.
    source->Volume = BrinkoPlayerPrefs::SFXVolume();
    source->PlayOnce(clip);
}

// Takes a shot from the pool and sets its effects, layer, place and damage before activating it.
// The caller must have a mount with a muzzle, which BattleTick has checked, and gives the shot its
// path afterwards.
Ref<Projectile_Smart> SequentialWeaponFire_Projectile::LoadShot(bool rotateToPath) {
    const Ref<Projectile_Smart> shot = BrinkoObjectManager::Instance->GetWeapon<Projectile_Smart>(WeaponToFire);
    if (!shot)
        return nullptr;
    PlayLaunch();
    shot->SetVFX(InAirVFX, OnHitVFX, OnSplashVFX, E_POOL_VFX::NONE);
    // PlayLaunch has already played LaunchClip if there is one, so the shot's own launch sound is
    // used only when there is no clip.
    shot->SetSFX(LaunchClip ? E_GAME_SFX::NONE : OnLaunchSFX, OnHitSFX, OnSplashSFX);
    shot->Self().SetLayer(Self().Layer());
    shot->RotateToPath = rotateToPath;
    shot->ParticleFollow = true;
    shot->ApplyStatusEffectsOnDeath = false;
    shot->Self().SetPosition(CurrentWeapon().Muzzle->Position());
    // The roll goes into a copy, which leaves the component's HitInfo as configured for the next
    // shot.
    DamageHitInfo hit = HitInfo;
    hit.Damage = RollDamage();
    shot->SetDamage(hit);
    shot->Self().SetActive(true);
    shot->KeepAlive = false;
    return shot;
}

// Leads the target in a straight line at its present velocity: at 4 units a second along x and a
// travel time of 0.5, the point lies 2 units ahead. A target without a body is aimed at where it
// stands. Callers make sure there is a target.
Vec3 SequentialWeaponFire_Projectile::PredictedTarget() const {
    const Vec3 point = Target()->GetDamageTargetPosition();
    const Ref<Body> body = Target()->RigidbodyComponent();
    return body ? point + body->Velocity * ProjectileTravelTime : point;
}

Routine SequentialWeaponFire_Projectile::OnStartFire(int) {
    if (Target()) {
        if (const Ref<Projectile_Smart> shot = LoadShot(false)) {
            const Vec3 start = shot->Self().Position();
            shot->FireAtTargetSinWave(false, start, PredictedTarget(), start.y, ProjectileTravelTime, Accuracy);
            shot->Self().LookAt(Target()->GetTransform().Position());
        }
    }
    // The wait is taken even when no shot was launched, so the rhythm of the pass stays the same.
    co_await ShotWait();
}

// Mounts are spread evenly over the circle, and the shift is added to x and z alike. For mount 1
// of 4 the angle is 90 degrees; with CenterRadius 2, FinalOffset 2 and shift 0.5, the point lies 1
// along x and 3 along z from the predicted one. A count of 0 is taken as 1 to avoid dividing by
// zero.
Vec3 SequentialWeaponFire_BigRig::RingPoint(Vec3 predicted, int mountIndex, int mountCount, float shift) const {
    const float angle = Radians(static_cast<float>(mountIndex) * 360.0f / static_cast<float>(std::max(mountCount, 1)));
    return {predicted.x + shift * FinalOffset + CenterRadius * std::cos(angle), predicted.y,
            predicted.z + shift * FinalOffset + CenterRadius * std::sin(angle)};
}

int SequentialWeaponFire_BigRig::SplashDamage(int damage, float distance) const {
    return DoSplashDamage::Falloff(damage, distance, AreaOfEffectRange, AOEDamagePercentage);
}

Routine SequentialWeaponFire_BigRig::OnStartFire(int mountIndex) {
    if (Target()) {
        if (const Ref<Projectile_Smart> shot = LoadShot(true)) {
            shot->OnProjectileHit.Add(this, &SequentialWeaponFire_BigRig::OnMissileHit);
            // Drawn for each missile, so two missiles of one pass can be moved by different
            // amounts.
            const float shift = Random.Float(0, 1);
            Vec3 predicted = PredictedTarget();
            // Only x and z are led. Without this, a target moving up or down would shift the
            // height of the aim.
            predicted.y = Target()->GetDamageTargetPosition().y;
            const Vec3 aim = RingPoint(predicted, mountIndex, MountCount(), shift);
            // The muzzle disappears as its missile leaves, after LoadShot has used its position.
            // OnAttackEnd shows it again.
            CurrentWeapon().Muzzle->SetActive(false);
            const Vec3 start = shot->Self().Position();
            shot->FireAtTargetSinWave(false, start, aim, start.y + HeightOffset, ProjectileTravelTime, 1);
            shot->Self().LookAt(Target()->GetTransform().Position());
        }
    }
    co_await ShotWait();
}

void SequentialWeaponFire_BigRig::OnAttackEnd() {
    for (const WeaponTransform& mount : Weapons)
        if (mount.Muzzle)
            mount.Muzzle->SetActive(true);
}

// Deals only the splash. The one struck directly is left out below.
void SequentialWeaponFire_BigRig::OnMissileHit(Projectile& missile, Vec3 hitPosition, int damage, IDamageable* hitEnt) {
    // Shots are pooled and each launch adds this handler, so it is removed at the hit; otherwise a
    // reused missile would burst once for each earlier launch.
    missile.OnProjectileHit.Remove(this, &SequentialWeaponFire_BigRig::OnMissileHit);
    LayerMask mask = GetTargetLayerMask(hitEnt ? hitEnt->Layer() : 0);
    // With nobody struck there is no layer to go by, so the mask comes from the missile's own
    // layer, which LoadShot copied from the unit, and the damage is rolled afresh.
    if (!hitEnt) {
        mask = GetInvertedTargetLayerMask(missile.Self().Layer());
        damage = RollDamage();
    }
    // Colliders are gathered about the missile, but falloff and push are measured from
    // hitPosition.
    const Vec3 centre = missile.Self().Position();
    for (Collider* collider :
         Physics::OverlapSphere(centre, AreaOfEffectRange, mask, MostSplashColliders, Triggers::Ignore)) {
        const Ref<IDamageable> splashed = GetDamageable(*collider);
        if (!splashed || (hitEnt && splashed->InstanceID() == hitEnt->InstanceID()))
            continue;
        const Vec3 at = splashed->GetTransform().Position();
        splashed->Hit(SplashDamage(damage, Distance(hitPosition, at)), true, true, true);
        splashed->AddForce(DirectionTo(hitPosition, splashed->GetDamageTargetPosition()) * ForceStrength, hitPosition);
    }
}

Routine SequentialWeaponFire_InstantHit::OnStartFire(int) {
    PlayLaunch();
    co_await HitWait();
    // The target is read only after HitWait, as it may have gone in the meantime; then nothing
    // lands.
    if (const Ref<IDamageable> target = Target()) {
        const Vec3 mark = target->GetDamageTargetPosition();
        // The y part is dropped, so the impact stays at the target's height. A scatter of (0.3,
        // 0.2, 0.4) puts it 0.5 away, inside the default BlastRadius of 1, and the target is hit.
        const Vec3 scatter = Random.InsideSphere() * HitRadius;
        const Vec3 impact{mark.x + scatter.x, mark.y, mark.z + scatter.z};
        BrinkoObjectManager::Instance->PlayVFX(OnHitVFX, impact);
        if (Distance(impact, mark) <= BlastRadius) {
            target->Hit(RollDamage(), true, true, true);
            // The hit may have destroyed the target, so it is read again before the push.
            if (const Ref<IDamageable> still = Target())
                still->AddForce(DirectionTo(impact, still->GetDamageTargetPosition()) * ForcePushMultiplier, impact);
        }
        // Plays for an impact outside BlastRadius too.
        PlayOnSource(HitClip);
    }
    co_await ShotWait();
}

Routine SequentialWeaponFire_Particle::OnStartFire(int) {
    const Ref<Projectile_Particle> gun = BrinkoObjectManager::Instance->GetWeapon<Projectile_Particle>(WeaponToFire);
    if (gun && Target()) {
        PlayLaunch();
        // The gun's own splash sound is handed back to it, so only the launch and hit sounds
        // change.
        gun->SetSFX(E_GAME_SFX::NONE, OnHitSFX, gun->OnSplashSFX);
        gun->SetVFX(E_POOL_VFX::NONE, OnHitVFX, gun->OnSplashVFX, E_POOL_VFX::NONE);
        gun->Self().SetParent(CurrentWeapon().Muzzle.Get(), Keep::LocalPose);
        // Zero position and rotation put the gun exactly on the muzzle, which it then follows as a
        // child.
        gun->Self().SetLocalPosition({});
        gun->Self().SetLocalRotation({});
        // The gun gets the whole range here, not one rolled value as LoadShot gives.
        gun->DamageRange = DamageRange;
        gun->SetCollisionLayer(FRIENDLY_LAYER_MASK, true);
        gun->SetBurstInfo(ParticleCount.GetRandom(), ParticleCycles, ParticleInterval);
        gun->ShouldLookAt = false;
        gun->PushForce = PushForce;
        gun->Self().SetActive(true);
        if (Entity)
            Entity->PlayFollowVFX(OnLaunchVFX, CurrentWeapon().Muzzle->Position(), CurrentWeapon().Muzzle->Rotation());
        gun->StartFire(Target().Get());
    }
    // Takes a frame in place of ShotWait, so DelayBetweenShots does not space the mounts of this
    // kind.
    co_await NextFrame();
}

} // namespace skerrow
