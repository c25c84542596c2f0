/*
 * Gives each kind of boss gate its own way of being forced open while the shared crossing runs.
 * Most of the work hangs on animation events, which fire a weapon at a target, spawn a flame, or
 * play splashes and dust. Some gates then answer a hit or a collision: the snakes' gate listens to
 * the ship's own wrecking ball only between the start and end hooks. The crab gate differs most,
 * since it moves the ship along a spline and replaces the timed wait with a loop of its own. The
 * Weapon of a gate doubles as the item that the ship must carry.
 */
#include "game/bosses/gates/BossGateKinds.h"

#include "engine/animation/SplineMover.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/core/SmallBehaviours.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/items/kinds/Item_BasicProjectile.h"
#include "game/items/kinds/Item_MachineGun.h"
#include "game/items/kinds/Item_Particle.h"
#include "game/items/kinds/OrbitingItems.h"
#include "game/items/kinds/ThrownItems.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"
#include "game/services/audio/BrinkoSpacialSound.h"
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
// Half as quick as FollowRate, so turning closes fully in a frame of 0.02 seconds and position in
// one of 0.01.
constexpr float TurnRate = 50;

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
REFLECT(BossGate_Snakes, BossGate,
        FIELDS(Weapon, FenceParent, FencePosts, FenceColliders, HitAudioClip, SparksParticle, DidHit),
        OPERATIONS(DestroyFence));
REFLECT(BossGate_WaterDragon, BossGate,
        FIELDS(Weapon, SplashSFX, DustParticle, SplashVFX, SplashTransforms, SplashIndex),
        OPERATIONS(AnimEvent_PlaySplash, AnimEvent_PlayParticle, AnimEvent_StopParticle));

const ShipItem* BossGate_Shooting::GateItem() const {
    return Weapon.Get();
}

// False means that nothing was fired, because the weapon, the ship or the target is absent.
bool BossGate_Shooting::Throw() const {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!Weapon || !ship || !FireTarget)
        return false;
    Weapon->FireToPosition(ProjectileToFire.Get(), ship->GetFireTransform(), FireTarget->Position(), false);
    return true;
}

void BossGate_Shooting::AnimEvent_ThrowProjectile() {
    // The hit is listened for only when Throw got past its checks, which also guarantees that
    // Weapon is set here.
    if (Throw())
        Weapon->OnHit.Add(this, &BossGate_Shooting::OnWeaponHit);
}

void BossGate_Broadside::OnWeaponHit(IDamageable* hit, Vec3 position) {
    // The base handling runs first, and the effect is added on top of it.
    BossGate_Shooting::OnWeaponHit(hit, position);
    if (ImpactEffect)
        ImpactEffect->SetActive(true);
}

void BossGate_FlyingDragon::Launch(const FireballData& fireball) {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!Weapon || !ship || !fireball.Target)
        return;
    // The shot itself is kept, not just fired, because two fireballs can be in flight and each
    // must report its own hit.
    const Ref<Projectile_Smart> shot =
        Weapon->FireToPosition(ProjectileToFire.Get(), ship->GetFireTransform(), fireball.Target->Position(), false);
    if (!shot)
        return;
    // Sides are told apart by address, so callers must pass the member itself. A copy of
    // LeftFireball would be taken for the right one.
    if (&fireball == &LeftFireball)
        shot->OnProjectileHit.Add(this, &BossGate_FlyingDragon::OnLeftHit);
    else
        shot->OnProjectileHit.Add(this, &BossGate_FlyingDragon::OnRightHit);
}

void BossGate_FlyingDragon::Topple(const FireballData& fireball) {
    // An effect that is already playing is left to run, while the statue's animation starts from
    // the beginning on each call.
    if (fireball.ImpactEffect && !fireball.ImpactEffect->IsPlaying())
        fireball.ImpactEffect->Play();
    if (fireball.Statue)
        fireball.Statue->Restart();
}

const ShipItem* BossGate_Mortar::GateItem() const {
    return Weapon.Get();
}

// Fires nothing unless weapon, ship and target are all there. This method does not listen for a
// hit, unlike the one for the shooting gates.
void BossGate_Mortar::AnimEvent_ThrowProjectile() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (Weapon && ship && FireTarget)
        Weapon->FireTowardsPosition(ParticlePrefab.Get(), ship->GetFireTransform(), FireTarget->Position(),
                                    DYNAMIC_OBSTACLE_LAYER_MASK);
}

const ShipItem* BossGate_Crab::GateItem() const {
    return Weapon.Get();
}

void BossGate_Crab::ReparentPlayerToShipMove(bool isLeft) {
    // The ship is hung on the carrier first, so it is carried along when the carrier jumps to the
    // start of the spline. StartCamMove resets the ship's transform only after this returns.
    BossGate::ReparentPlayerToShipMove(isLeft);
    SelectedSpline = isLeft ? LeftSpline : RightSpline;
    if (!SelectedSpline)
        return;
    // Snapped before the mover starts, so the crossing begins on the spline and not with a slide
    // towards it.
    SnapToSpline();
    SelectedSpline->StartMoving();
}

void BossGate_Crab::SnapToSpline() const {
    if (ShipMover && SelectedSpline) {
        ShipMover->SetPosition(SelectedSpline->Self().Position());
        ShipMover->SetRotation(SelectedSpline->Self().Rotation());
    }
}

// The animator is ignored: the loop ends once IsAnimationPlaying is cleared during one of the
// frame waits. There is no time limit, so the animation has to bring that about, or the crossing
// never hands the ship back.
Routine BossGate_Crab::WaitWhileAnimationIsPlaying(Ref<ClipMachine>) {
    IsAnimationPlaying = true;
    while (IsAnimationPlaying) {
        co_await EndOfFrame();
        // Without a carrier or spline there is nothing to move, but the loop goes on waiting for
        // the flag.
        if (!ShipMover || !SelectedSpline)
            continue;
        const float frame = Time::Delta();
        // Moves a share of the remaining gap each frame: 0.005 seconds times 100 covers half of
        // it, and 0.01 seconds or more covers all. The clamp keeps a long frame from overshooting
        // the mover.
        ShipMover->SetPosition(
            Lerp(ShipMover->Position(), SelectedSpline->Self().Position(), std::clamp(frame * FollowRate, 0.0f, 1.0f)));
        ShipMover->SetRotation(
            Slerp(ShipMover->Rotation(), SelectedSpline->Self().Rotation(), std::min(frame * TurnRate, 1.0f)));
    }
    // Closes whatever gap the easing left, so the ship is released exactly where the mover stands.
    SnapToSpline();
}

void BossGate_Crab::SpawnFlamethrower() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!ship || !FlamethrowerPrefab)
        return;
    // A repeated event replaces the earlier flame, so only one is held and stopped later.
    if (Flamethrower)
        Destroy(Flamethrower->Self());
    Flamethrower = &SpawnCopy(*FlamethrowerPrefab, &ship->GetFireTransform());
    // The reset has to come before the turn, or it would wipe out the 90 degrees set on the next
    // line.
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
    // The sound plays even when no Gate animation is set.
    BrinkoAudioManager::SFXManager->PlaySingleClip(GateSound, GateVolume, false);
    if (SteamParticle) {
        SteamParticle->Self().SetActive(true);
        if (!SteamParticle->IsPlaying())
            SteamParticle->Play();
    }
}

void BossGate_Crab::DestroyFlamethrower() {
    if (Flamethrower) {
        // Emission stops at once, but the object stays for another 5 seconds so that flames
        // already in the air can burn out.
        Flamethrower->Stop();
        DestroyAfter(&Flamethrower->Self(), FlameLinger);
    }
    if (SteamParticle)
        SteamParticle->Stop();
}

// The snakes' fence.

const ShipItem* BossGate_Snakes::GateItem() const {
    return Weapon.Get();
}

Ref<Item_WreckingBall> BossGate_Snakes::FittedBall() const {
    const Ref<Ship> ship = GameManager::GetPlayer();
    if (!Weapon || !ship)
        return nullptr;
    // Weapon serves only for its id here. The ball that collides is the one fitted on the ship, so
    // that is the one to listen to; an item of another type under the id gives null.
    const Ref<ShipItem> fitted = ship->GetEquippedItem(Weapon->ItemID());
    return Ref<Item_WreckingBall>(As<Item_WreckingBall>(fitted.Get()));
}

void BossGate_Snakes::OnGateAnimationStarted() {
    // The ball is remembered so that the end hook unsubscribes from this same one, even if the
    // ship's equipment has changed by then.
    ListenedBall = FittedBall();
    if (ListenedBall)
        ListenedBall->AddCollisionMessage(this, &BossGate_Snakes::OnBallCollided);
}

void BossGate_Snakes::OnGateAnimationEnded() {
    // The exchange empties the member while taking the ball, so a second call finds nothing to
    // remove.
    if (const Ref<Item_WreckingBall> ball = std::exchange(ListenedBall, {}))
        ball->RemoveCollisionMessage();
}

void BossGate_Snakes::OnBallCollided(Vec3, const Collision& collision) {
    // The fence is fixed to the gate, which has no body of its own: then the gate is the object above the collider.
    const Body* body = collision.Other.AttachedBody();
    const SceneObject& struck = body ? body->Self() : collision.Other.Self();
    // With a body, the gate is sought at or below the body's object. Without one, the search also
    // goes upwards, because a bare collider on the fence has the gate as an ancestor. Hits on
    // anything else are ignored.
    if (struck.GetInChildren<BossGate_Snakes>(Inactive::Include) ||
        (!body && struck.GetInParents<BossGate_Snakes>(Inactive::Include)))
        DestroyFence();
}

void BossGate_Snakes::DestroyFence() {
    // The ball can touch several parts of the fence, and the event can come as well. The first
    // call sets DidHit and does the work, and later ones return here.
    if (std::exchange(DidHit, true))
        return;
    // The colliders go before the posts get bodies, so the falling posts do not knock against
    // them.
    for (const Ref<Collider>& collider : FenceColliders)
        if (collider)
            collider->SetEnabled(false);
    PlayDoorOpenSound();
    BrinkoAudioManager::SFXManager->PlaySingleClip(HitAudioClip, 1, true, 0.75f, 1.25f);
    if (FenceParent) {
        // For the hum and the spatial sound only the component goes, but each ribbon line is
        // destroyed with its whole object.
        if (AudioSource* hum = FenceParent->GetInChildren<AudioSource>(Inactive::Include))
            Destroy(*hum);
        if (BrinkoSpacialSound* sound = FenceParent->GetInChildren<BrinkoSpacialSound>(Inactive::Include))
            Destroy(*sound);
        for (const Ref<LineRibbon>& line : FenceParent->GetAllInChildren<LineRibbon>(Inactive::Include))
            Destroy(line->Self());
    }
    for (const Ref<SceneObject>& post : FencePosts)
        if (post)
            Topple(*post);
}

void BossGate_Snakes::Topple(SceneObject& post) const {
    if (SparksParticle) {
        // The sparks are placed at the post's position rather than under it, so they stay behind
        // when the post falls.
        ParticleEmitter& sparks = SpawnCopy(*SparksParticle, post.Position(), Quat());
        sparks.Self().Add<DestroyAfterDelay>();
        sparks.Self().SetActive(true);
        if (!sparks.IsPlaying())
            sparks.Play();
    }
    // The post has no body until now, which is what kept it standing. Adding one lets gravity take
    // it, with a random spin so that the posts do not all fall alike and a downward push to start
    // at once.
    Body& body = post.Add<Body>();
    body.Drag = PostDrag;
    body.AngularDrag = PostAngularDrag;
    body.UseGravity = true;
    body.AngularVelocity = Random.InsideSphere() * PostSpin;
    body.AddVelocity(Vec3(0, -PostDrop, 0));
    // Clears the fallen post away after a delay, so it does not lie in the scene for good.
    post.Add<DestroyAfterDelay>();
}

// The sea dragon's sluice.

const ShipItem* BossGate_WaterDragon::GateItem() const {
    return Weapon.Get();
}

void BossGate_WaterDragon::AnimEvent_PlaySplash() {
    // The index is checked at both ends because it grows with each event and is also a reflected
    // field. The effect is put at y 0.01, just above the zero plane.
    if (SplashIndex >= 0 && SplashIndex < std::ssize(SplashTransforms) && SplashTransforms[SplashIndex])
        BrinkoObjectManager::Instance->PlayVFX(SplashVFX, WithY(SplashTransforms[SplashIndex]->Position(), 0.01f));
    // Advances even when no effect was shown, so events stay in step with their places. With three
    // places and the second empty, the second event gives only the sound and the third still uses
    // the third place.
    ++SplashIndex;
    BrinkoAudioManager::SFXManager->PlaySFX(SplashSFX);
}

void BossGate_WaterDragon::AnimEvent_PlayParticle() {
    if (DustParticle)
        for (const Ref<ParticleEmitter>& dust : DustParticle->GetAllInChildren<ParticleEmitter>(Inactive::Include))
            dust->Play();
}

void BossGate_WaterDragon::AnimEvent_StopParticle() {
    if (DustParticle)
        for (const Ref<ParticleEmitter>& dust : DustParticle->GetAllInChildren<ParticleEmitter>(Inactive::Include))
            dust->Stop();
}

} // namespace skerrow
