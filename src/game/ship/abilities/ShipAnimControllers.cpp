/*
 * Carries out the blows, shots and effects of particular ships' abilities, through operations
 * registered by name for reflection. Most controllers find the ability above them in the scene and
 * take their damage from it. Those that strike an area repeat one pattern: overlap a shape with
 * the physics world, pass each collider through FirstTouch, then hit and push or afflict what
 * comes back. The list of ids given to FirstTouch decides how long a target stays spared, so it is
 * emptied or made anew for each use of an ability. The turret controllers instead hand the
 * ability's damage range to a projectile weapon and fire that.
 */
#include "game/ship/abilities/ShipAnimControllers.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/camera/InGameCamera.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/kinds/SplashItems.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/BoatMotor.h"
#include "game/ship/Ship.h"
#include "game/ship/StatusEffect.h"
#include "game/ship/abilities/ActiveShipAbility.h"
#include "game/ship/abilities/FiringAbilities.h"
#include "game/weapons/Projectile_Torpedo.h"

namespace skerrow {
namespace {

constexpr int BreathColliders = 30;
constexpr float TorpedoLaunchHeight = 0.01f;

void ShakeCamera() {
    if (const Ref<InGameCamera> camera = InGameCamera::Instance())
        camera->CameraShake();
}

} // namespace

REFLECT(ShipAnimControllerBase, Component, FIELDS(AnimationComp, ShipAbilityComp));
REFLECT(DreadwingAnimController, ShipAnimControllerBase,
        FIELDS(Owner, Radius, DamageInterval, StatusEffects, ParticleSystemComponent, OnLaunchSFX, IceSpikePrefab,
               NumToSpawn, SpawnDistance, TimeBetweenSpawns, SpawnTransform),
        OPERATIONS(StartDamage, DoDamage, StopDamage));
REFLECT(InterceptorAnimController, Component, FIELDS(AbilityComponent, TorpedoTransforms),
        OPERATIONS(AnimEvent_TorpedoLaunched));
REFLECT(IronhideAnimController, ShipAnimControllerBase, FIELDS(TurretMuzzleTransform, ProjectileWeapon),
        OPERATIONS(LaunchProjectile));
REFLECT(PlunderbusAnimController, ShipAnimControllerBase, FIELDS(TurretMuzzleTransform, TurretRange, ProjectileWeapon),
        OPERATIONS(LaunchProjectile));
REFLECT(ShockwaveAnimController, ShipAnimControllerBase,
        FIELDS(Center, ParticlesToPlay, Radius, ForcePushMultiplier, ShockwaveDelay, StatusEffects, DamageRange),
        OPERATIONS(DoShockwave));
REFLECT(SilverHawkAnimController, ShipAnimControllerBase,
        FIELDS(Radius, PushForce, OnHitVFX, OnHitSFX, DamagePositions, Trails),
        OPERATIONS(ShowTrails, DoDamage, HideTrails));
REFLECT(StalleonAnimController, ShipAnimControllerBase,
        FIELDS(HitDetectors, Radius, OnHitVFX, OnHitSFX, ForcePushMultiplier),
        OPERATIONS(StartHitDetection, StopHitDetection, OnUnaggroed));

// The base.

void ShipAnimControllerBase::OnCreate() {
    AnimationComp = Self().Get<ClipPlayer>();
    // The ability is looked for upwards from this object, inactive ones included, so it is found
    // even while it is switched off.
    ShipAbilityComp = Self().GetInParents<ActiveShipAbility>(Inactive::Include);
}

int ShipAnimControllerBase::AverageDamage() const {
    // Without an ability the damage reads as 0.
    return ShipAbilityComp ? ShipAbilityComp->DamageRange.Average() : 0;
}

// Gives the collider's target if it may be struck now, or null for a trigger, for something that
// takes no damage and for a target already in the list. A target with several colliders therefore
// counts once. Success also records the target, so call this only when the blow will follow:
// asking twice gives null the second time.
IDamageable* ShipAnimControllerBase::FirstTouch(Collider& collider, std::vector<ObjectId>& hitEnts) {
    if (collider.IsTrigger)
        return nullptr;
    IDamageable* target = GetDamageable(collider).Get();
    if (!target || Contains(hitEnts, target->InstanceID()))
        return nullptr;
    hitEnts.push_back(target->InstanceID());
    return target;
}

// Dreadwing.

void DreadwingAnimController::OnEnable() {
    if (Owner)
        Owner->OnKill().Add(this, &DreadwingAnimController::OnOwnerKilled);
}

void DreadwingAnimController::OnDisable() {
    if (Owner)
        Owner->OnKill().Remove(this, &DreadwingAnimController::OnOwnerKilled);
}

void DreadwingAnimController::OnOwnerKilled() {
    // Stopping the routines cuts DoDamage off before it reaches its own stop of the emitter, so
    // the breath is stopped here by hand.
    ShouldDoDamage = false;
    StopAllRoutines();
    if (ParticleSystemComponent)
        ParticleSystemComponent->Stop();
}

std::vector<AbilityStatInfo> DreadwingAnimController::GetAbilityStats() const {
    std::vector<AbilityStatInfo> stats{
        {"Damage", StatusEffect::GetStatusEffectInfo(E_STATUS_EFFECT::DOT).IconName, static_cast<float>(Damage())}};
    ActiveShipAbility::AddEffectStats(stats, StatusEffects);
    return stats;
}

void DreadwingAnimController::StartDamage() {
    ShakeCamera();
    // DoDamage loops only while this is set, so this must run first; with the flag down, DoDamage
    // starts the breath and stops it again without a single hit.
    ShouldDoDamage = true;
    StartRoutine(SpawnSpikes());
}

Routine DreadwingAnimController::SpawnSpikes() {
    if (!SpawnTransform)
        SpawnTransform = SceneObject::Create("SpikeSpawner");
    // The spawner is placed once, at height 0 below the breath's emitter and turned as this object
    // is, and the spikes are then measured from it.
    SpawnTransform->SetPosition(WithY(ParticleSystemComponent->Self().Position(), 0));
    SpawnTransform->SetRotation(Self().Rotation());
    for (int i = 1; i <= NumToSpawn; ++i) {
        // Counting from 1 keeps the first spike one step away from the spawner: with a
        // SpawnDistance of 2 and three spikes they stand 2, 4 and 6 units ahead. Dropping the
        // height keeps the row level, and shortens the steps if the spawner is tilted.
        const Vec3 step = WithY(SpawnTransform->Forward() * (SpawnDistance * static_cast<float>(i)), 0);
        SpawnCopy(*IceSpikePrefab, SpawnTransform->Position() + step, IceSpikePrefab->Rotation()).SetActive(true);
        co_await Seconds(TimeBetweenSpawns);
    }
}

Routine DreadwingAnimController::DoDamage() {
    // Local to one breath, so each target is struck and afflicted once per breath, though the loop
    // looks again at every interval. The later passes catch those who come into reach.
    std::vector<ObjectId> hitEnts;
    ParticleEmitter& breath = *ParticleSystemComponent;
    if (!breath.Self().IsActive())
        breath.Self().SetActive(true);
    if (!breath.IsPlaying())
        breath.Play();
    PlaySoundEffect(OnLaunchSFX, 1, true);
    while (ShouldDoDamage) {
        StartPos = breath.Self().Position();
        // The reach is how far the fastest, longest-lived particle can fly: a lifetime of 1.5 at a
        // speed of 4 gives 6 units. Both ends are worked out anew on each pass, so the breath
        // follows the ship as it turns.
        EndPos = StartPos + Owner->Self().Forward() * (breath.Lifetime.Max * breath.Speed.Max);
        for (Collider* collider :
             Physics::OverlapCapsule(StartPos, EndPos, Radius, DAMAGEABLE_LAYER_MASK, BreathColliders))
            if (IDamageable* target = FirstTouch(*collider, hitEnts)) {
                target->Hit(ShipAbilityComp->DamageRange.GetRandom(), true, true, true);
                StatusEffect::TryApplyStatusEffects(target, StatusEffects);
            }
        co_await Seconds(DamageInterval);
    }
    breath.Stop();
}

// Interceptor.

void InterceptorAnimController::AnimEvent_TorpedoLaunched() {
    const SceneObject& launcher = AbilityComponent->Self();
    const Vec3 angles = launcher.Euler();
    for (const Ref<SceneObject>& tube : TorpedoTransforms) {
        const Ref<InterceptorTorpedo> torpedo =
            BrinkoObjectManager::Instance->GetWeapon<InterceptorTorpedo>(E_POOL_WEAPON::TORPEDO_ABILITY);
        // A tube that gets no torpedo is passed over, and the others still fire.
        if (!torpedo)
            continue;
        SceneObject& body = torpedo->Self();
        body.SetLayerOfTree(launcher.Layer());
        body.SetPosition(WithY(tube->Position(), TorpedoLaunchHeight));
        // Heading comes from the tube, pitch and roll from the launcher. With the launcher at (0,
        // 90, 0) and a tube heading of 100, the torpedo lies at (0, 100, 0), so tubes can fan out.
        body.SetRotation(FromEuler({angles.x, tube->Euler().y, angles.z}));
        torpedo->SetDamage(AbilityComponent->TorpdeoDamage());
        // Layer, place, heading and damage are set before the torpedo wakes, so it does not appear
        // with those of an earlier use.
        body.SetActive(true);
        torpedo->Launch(AbilityComponent->TorpedoSpeed());
    }
}

// Turrets.

std::vector<AbilityStatInfo> IronhideAnimController::GetAbilityStats() const {
    return {{"Damage", "", static_cast<float>(ProjectileWeapon->BaseDamage())}};
}

void IronhideAnimController::LaunchProjectile() {
    // Copied at every launch, so a change to the ability's range counts from the next shot. The
    // Plunderbus copies it once, on creation.
    ProjectileWeapon->DamageRange = ShipAbilityComp->DamageRange;
    const SceneObject& muzzle = *TurretMuzzleTransform;
    ProjectileWeapon->FireToPosition(muzzle, Flat(muzzle.Position() + muzzle.Forward() * ProjectileWeapon->MaxRange()),
                                     false);
}

void PlunderbusAnimController::OnCreate() {
    ShipAnimControllerBase::OnCreate();
    if (ShipAbilityComp)
        ProjectileWeapon->DamageRange = ShipAbilityComp->DamageRange;
}

std::vector<AbilityStatInfo> PlunderbusAnimController::GetAbilityStats() const {
    return {{"Damage", "", static_cast<float>(ProjectileWeapon->BaseDamage())}};
}

void PlunderbusAnimController::LaunchProjectile() {
    const SceneObject& muzzle = *TurretMuzzleTransform;
    // Aims TurretRange units ahead of the muzzle, where the Ironhide goes by its weapon's own
    // maximum range.
    ProjectileWeapon->FireToPosition(muzzle, Flat(muzzle.Position() + muzzle.Forward() * TurretRange), true);
}

// Shockwave.

void ShockwaveAnimController::OnCreate() {
    ShipAnimControllerBase::OnCreate();
    // A copy made on creation; both the blast and the shown damage read it, not the ability.
    if (ShipAbilityComp)
        DamageRange = ShipAbilityComp->DamageRange;
}

std::vector<AbilityStatInfo> ShockwaveAnimController::GetAbilityStats() const {
    // Shows the duration of the first effect alone, or 1 when there are none. With durations of 3
    // and 5 it shows 3.
    const float stop = StatusEffects.empty() ? 1.f : static_cast<float>(StatusEffects.front().Duration);
    return {{"Damage", "", static_cast<float>(DamageRange.Average())},
            {"Stop", StatusEffect::GetStatusEffectInfo(E_STATUS_EFFECT::STOP).IconName, stop}};
}

Routine ShockwaveAnimController::DoShockwave() {
    for (const Ref<ParticleEmitter>& effect : ParticlesToPlay)
        effect->Play();
    // The motor is the player ship's, looked up at the first shockwave that finds a player and
    // kept after that. Without one the ship is not halted, but the blast still comes.
    if (!MotorComp)
        if (const Ref<Ship> player = GameManager::GetPlayer())
            MotorComp = player->MotorComponent();
    if (MotorComp)
        MotorComp->CurrentSpeed = 0;
    ShakeCamera();
    co_await Seconds(ShockwaveDelay);
    Blast();
}

void ShockwaveAnimController::Blast() {
    // Read after the delay, so the blast spreads from where the centre is by then and not from
    // where the effects began.
    const Vec3 centre = Center->Position();
    HitEnts.clear();
    for (Collider* collider : Physics::OverlapSphere(centre, Radius, ENEMY_LAYER_MASK, MaxColliders))
        if (IDamageable* target = FirstTouch(*collider, HitEnts)) {
            target->Hit(DamageRange.GetRandom(), true, true, true);
            StatusEffect::TryApplyStatusEffects(target, StatusEffects);
            // The push runs level, away from the centre, whatever the target's height.
            target->AddForce(DirectionToFlat(centre, target->GetDamageTargetPosition()) * ForcePushMultiplier,
                             WithY(centre, 0));
        }
}

// SilverHawk.

void SilverHawkAnimController::OnCreate() {
    ShipAnimControllerBase::OnCreate();
    SetTrailsShown(false);
    CanDamage = false;
}

void SilverHawkAnimController::OnEnable() {
    // Looked up at each enabling and kept, so that OnDisable removes the handler from the same
    // ship it was added to.
    OwnShip = Self().GetInParents<Ship>(Inactive::Include);
    if (OwnShip)
        OwnShip->OnKill().Add(this, &SilverHawkAnimController::OnShipKilled);
}

void SilverHawkAnimController::OnDisable() {
    if (OwnShip)
        OwnShip->OnKill().Remove(this, &SilverHawkAnimController::OnShipKilled);
}

void SilverHawkAnimController::OnShipKilled() {
    StopAllRoutines();
    // Also lowers CanDamage, so the flag does not stay up after its routine has been stopped.
    HideTrails();
}

std::vector<AbilityStatInfo> SilverHawkAnimController::GetAbilityStats() const {
    return {{"Knockback", StatusEffect::GetStatusEffectInfo(E_STATUS_EFFECT::KNOCKBACK).IconName, PushForce},
            {"Damage", "", static_cast<float>(Damage())}};
}

void SilverHawkAnimController::SetTrailsShown(bool shown) {
    for (const Ref<SceneObject>& trail : Trails)
        if (trail)
            trail->SetActive(shown);
}

void SilverHawkAnimController::ShowTrails() {
    SetTrailsShown(true);
}

void SilverHawkAnimController::HideTrails() {
    SetTrailsShown(false);
    CanDamage = false;
}

Routine SilverHawkAnimController::DoDamage() {
    CanDamage = true;
    // Emptied once per sweep and shared by all the blades, so a target touched by several blades,
    // or for many frames, is cut once. HideTrails ends the sweep by lowering the flag; ShowTrails
    // does not start one.
    HitEnts.clear();
    while (CanDamage) {
        Cut();
        co_await NextFrame();
    }
}

void SilverHawkAnimController::Cut() {
    for (const Ref<SceneObject>& blade : DamagePositions)
        CutAt(*blade);
}

void SilverHawkAnimController::CutAt(const SceneObject& blade) {
    const Vec3 at = blade.Position();
    for (Collider* collider : Physics::OverlapSphere(at, Radius, DAMAGEABLE_LAYER_MASK))
        if (IDamageable* target = FirstTouch(*collider, HitEnts)) {
            // Taken before the hit, so the effect and the push use the place where the target
            // stood when it was struck.
            const Vec3 aim = target->GetDamageTargetPosition();
            PlaySoundEffect(OnHitSFX);
            target->PlayFollowVFX(OnHitVFX, aim, Quat());
            target->Hit(Damage(), true, true, true);
            // The push leads from this object to the target, not from the blade, so blades on
            // either side throw targets outwards; the blade's place is only where the force is
            // applied.
            target->AddForce(DirectionTo(Self().Position(), aim) * PushForce, at);
        }
}

// Stalleon.

std::vector<AbilityStatInfo> StalleonAnimController::GetAbilityStats() const {
    return {{"Damage", "", static_cast<float>(HitDamage())},
            {"Knockback", StatusEffect::GetStatusEffectInfo(E_STATUS_EFFECT::KNOCKBACK).IconName, ForcePushMultiplier}};
}

void StalleonAnimController::StartHitDetection() {
    // Ends a scan still under way, so that two never run side by side on the same HitEnts.
    HitCoroutine.Stop();
    HitCoroutine = StartRoutine(DetectHits());
}

void StalleonAnimController::StopHitDetection() {
    HitCoroutine.Stop();
}

Routine StalleonAnimController::DetectHits() {
    HitEnts.clear();
    const float maxTime = GetAnimationTime(AnimationComp.Get(), "ability");
    // Scans for the length of the clip unless StopHitDetection ends it sooner. At 0.02 seconds a
    // frame, a clip of 1.5 seconds gives about 75 passes, and a length of 0 still gives one.
    for (float t = 0; t <= maxTime; t += Time::Delta()) {
        // Waited for before the strike, so nothing is hit during a pause.
        co_await GameManager::WhilePaused();
        for (const Ref<SceneObject>& detector : HitDetectors)
            StrikeAt(*detector);
        co_await NextFrame();
    }
    // The end of a charge is no fault.
    Log::Info("Done with ability!");
    co_await NextFrame();
}

void StalleonAnimController::StrikeAt(const SceneObject& detector) {
    const Vec3 at = detector.Position();
    for (Collider* collider : Physics::OverlapSphere(at, Radius, DAMAGEABLE_LAYER_MASK))
        if (IDamageable* target = FirstTouch(*collider, HitEnts)) {
            target->Hit(HitDamage(), true, true, true);
            target->PlayFollowVFX(OnHitVFX, at, Quat());
            PlaySoundEffect(OnHitSFX);
            // The direction runs from this object through the detector, so the detector's place
            // decides where targets are thrown, wherever they stand within its radius.
            target->AddForce(DirectionTo(Self().Position(), at) * ForcePushMultiplier, at);
        }
}

} // namespace skerrow
