/*
 * Runs a thrown weapon that steers after one target until its strikes are spent, and a tornado
 * kind that also shoves what it hits. FollowTarget starts a repeating event that calls Steer until
 * the target is gone or no hits are left. Contacts come in through OnTriggerEnter, which deals the
 * damage and ends in ThrowHitEvent, where HitsLeft is counted down. A strike that is not the last
 * blinds the weapon for BlindAfterStrike, so it flies on past the target before it can turn and
 * hit again.
 */
#include "game/weapons/ProjectileSmartKinds.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoSpacialSound.h"

namespace skerrow {

namespace {

constexpr float SteeringPeriod = 0.01f;
constexpr float BlindAfterStrike = 1;
constexpr float TornadoPush = 5;

} // namespace

REFLECT(Projectile_Boomerang, Projectile_Smart,
        FIELDS(SpacialSound, CanRotateTowardsTarget, NumHits, SpacialSoundComp));
REFLECT(Projectile_Tornado, Projectile_Boomerang);

void Projectile_Boomerang::OnCreate() {
    Projectile_Smart::OnCreate();
    GameManager::OnPlayerKilled.Add(this, &Projectile_Boomerang::Silence);
}

void Projectile_Boomerang::OnEnable() {
    Projectile_Smart::OnEnable();
    // A sound still held is kept, rather than joined by a second one.
    if (SpacialSoundComp || SpacialSound == E_POOL_SPATIAL_SOUND::NONE)
        return;
    SpacialSoundComp = BrinkoObjectManager::Instance->GetSpacialSound<BrinkoSpacialSound>(SpacialSound);
    if (!SpacialSoundComp)
        return;
    SceneObject& sound = SpacialSoundComp->Self();
    sound.SetParent(&Self());
    ResetTransform(sound, true);
    sound.SetActive(true);
    SpacialSoundComp->Play();
}

void Projectile_Boomerang::OnDisable() {
    Projectile_Smart::OnDisable();
    HitsLeft = NumHits;
    RotateToTarget = false;
    // LookAway may have switched the collider off just before the weapon was put away, and the
    // next flight could then hit nothing.
    if (SphereColliderComp)
        SphereColliderComp->SetEnabled(true);
}

void Projectile_Boomerang::Silence() {
    if (SpacialSoundComp)
        SpacialSoundComp->Stop();
}

void Projectile_Boomerang::FollowTarget(IDamageable* target, float moveSpeed, float rotationSpeed) {
    HitsLeft = NumHits;
    // The earlier chase is dropped first, or two events would steer the weapon at once and only
    // the newer could still be stopped.
    RemovePauseableEvent(FollowTargetEvent);
    FollowTargetEvent = InvokePauseable(
        this,
        [this, target = Ref<IDamageable>(target), moveSpeed, rotationSpeed] {
            Steer(target, moveSpeed, rotationSpeed);
        },
        SteeringPeriod, true);
}

// A target that has gone or died leaves it hanging where it is, for its stash timer to end.
void Projectile_Boomerang::Steer(Ref<IDamageable> target, float moveSpeed, float rotationSpeed) {
    if (!Self().IsActiveInScene() || !target || target->Health() <= 0 || HitsLeft <= 0) {
        StopSteering();
        return;
    }
    const Vec3 heading = Flat(target->GetDamageTargetPosition() - Self().Position());
    // Turns by a share of the angle left: a delta of 0.02 and a rotationSpeed of 5 close a tenth
    // of it in one step. A target straight above or below gives no heading, so the rotation stays.
    if (CanRotateTowardsTarget && heading != Vec3(0))
        Self().SetRotation(Slerp(Self().Rotation(), Facing(heading), Time::Delta() * rotationSpeed));
    // It moves along its own nose, not straight at the target, so slow turning makes a wide curve
    // and a blinded weapon flies straight on. Only the height is copied from the target.
    const Vec3 ahead = Self().Position() + Self().Forward() * moveSpeed * Time::Delta();
    Self().SetPosition(WithY(ahead, GetDamagePositionWithHalfRadius(*target, 1).y));
}

void Projectile_Boomerang::StopSteering() {
    RemovePauseableEvent(FollowTargetEvent);
    FollowTargetEvent = nullptr;
}

void Projectile_Boomerang::OnTriggerEnter(Collider& other) {
    if (!IsLiveContact(other))
        return;
    const Ref<IDamageable> target = GetDamageable(other);
    if (target && IsValidHitTarget(Self(), target.Get())) {
        StrikeAndReport(*target);
    } else if (other.Self().Layer() == LAYER_DESTRUCTABLE) {
        StrikeObstacle();
        ThrowHitEvent(nullptr);
        // With KeepAlive it flies on past the obstacle, which costs it none of its hits.
        if (!KeepAlive)
            DoDestroy();
    }
}

void Projectile_Boomerang::StrikeAndReport(IDamageable& target) {
    DamageTarget(&target);
    Strike(target, false);
    // This comes last, because the final hit puts the weapon away inside the call.
    ThrowHitEvent(&target);
}

void Projectile_Boomerang::ThrowHitEvent(IDamageable* hitEnt) {
    Projectile_Smart::ThrowHitEvent(hitEnt);
    if (!hitEnt)
        return;
    // With NumHits at 3 the count goes 2, 1, 0: the first two strikes blind the weapon and the
    // third ends it. A NumHits of 1 or less ends it at the first strike.
    if (--HitsLeft < 1) {
        HandOverTrail(*hitEnt);
        ReturnSound();
        DoDestroy();
        return;
    }
    LookAway();
    InvokePauseable(this, &Projectile_Boomerang::LookAgain, BlindAfterStrike);
}

void Projectile_Boomerang::LookAway() {
    if (SphereColliderComp)
        SphereColliderComp->SetEnabled(false);
    CanRotateTowardsTarget = false;
}

void Projectile_Boomerang::LookAgain() {
    if (SphereColliderComp)
        SphereColliderComp->SetEnabled(true);
    CanRotateTowardsTarget = true;
}

// Forgotten as it goes back, so that the next flight takes a sound of its own rather than one in another's use.
void Projectile_Boomerang::ReturnSound() {
    if (const Ref<BrinkoSpacialSound> sound = std::exchange(SpacialSoundComp, nullptr))
        Stash(sound);
}

void Projectile_Boomerang::DoDestroy() {
    Projectile_Smart::DoDestroy();
    // A steering step that still comes after this finds no hits left and stops. FollowTarget fills
    // the count again.
    HitsLeft = 0;
    StopSteering();
}

// Unlike the boomerang it has no branch for obstacles, so whatever is not a valid target is passed
// by without a strike or a report.
void Projectile_Tornado::OnTriggerEnter(Collider& other) {
    if (!IsLiveContact(other))
        return;
    const Ref<IDamageable> target = GetDamageable(other);
    if (!target || !IsValidHitTarget(Self(), target.Get()))
        return;
    DamageTarget(target.Get());
    Strike(*target, false);
    // Worked out before ThrowHitEvent, which may put the tornado away. Both points are flattened,
    // so the shove runs level.
    const Vec3 away = DirectionToFlat(Flat(Self().Position()), Flat(target->GetDamageTargetPosition()));
    target->AddForce(away * TornadoPush, Self().Position());
    ThrowHitEvent(target.Get());
}

} // namespace skerrow
