/*
 * Runs a pooled pickup from activation to its end. Enabling it switches the collider off, starts
 * the lifetime wait and then the entrance chosen by SpawnType; landing switches the collider on.
 * From there it ends either collected, when a fitting solid collider enters, or timed out, and
 * both raise their event before the copy is put away. The wake hangs on those same events: it
 * starts at the landing and fades after either end.
 */
#include "game/world/pickups/CollectableItem.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/helpers/VectorExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/statics/Places.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"

#include <numbers>

namespace skerrow {
namespace {

constexpr float BounceHeight = 1;
constexpr float WakeHeight = 0.01f;
constexpr float WakeFadeSeconds = 1;

/// The height of a hop or an arc, t seconds into one of length duration.
float HopHeight(float apex, float t, float duration) {
    // Half a sine wave: zero at both ends and the apex halfway. With apex 1 and duration 1 the
    // height is about 0.71 at t 0.25 and 1 at t 0.5.
    return apex * std::sin(std::numbers::pi_v<float> * t / duration);
}

} // namespace

REFLECT(CollectableItem, Component,
        FIELDS(SpawnType, OnSpawnVFX, OnCollectSFX, Lifetime, HeightRange, TimeRange, CanCollect, Radius, OnLandedEvent,
               OnCollectedEvent, OnTimedOutEvent),
        OPERATIONS(OnCollected, OnLanded));
REFLECT(CollectableItemWake, Component, FIELDS(WakeParticle));

Ref<Ship> CollectableItem::Player() {
    return GameManager::GetPlayer();
}

void CollectableItem::OnCreate() {
    RigidbodyComp = Self().Get<Body>();
    SphereColliderComp = Self().GetInChildren<SphereCollider>(Inactive::Include);
    if (SphereColliderComp)
        SphereColliderComp->IsTrigger = true;
    SetColliderEnabled(false);
    StashWait = Lifetime;
}

void CollectableItem::OnEnable() {
    if (!RigidbodyComp)
        RigidbodyComp = Self().Get<Body>();
    if (RigidbodyComp)
        RigidbodyComp->Halt();
    SetColliderEnabled(false);

    if (OnSpawnVFX != E_POOL_VFX::NONE && BrinkoObjectManager::Instance) {
        if (const Ref<ParticleEmitter> effect = BrinkoObjectManager::Instance->GetVFX(OnSpawnVFX)) {
            SceneObject& object = effect->Self();
            object.SetParent(&Self(), Keep::LocalPose);
            object.SetLocalPosition(Vec3(0));
            object.SetLocalScale(Vec3(1));
            object.SetActive(true);
            effect->Play();
            SpawnParticle = effect;
        }
    }

    StartRoutine(StashAfterLifetime());
    switch (SpawnType) {
    case E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER:
    case E_COLLECTABLE_SPAWN_TYPE::ARC_TO_PLAYER:
    case E_COLLECTABLE_SPAWN_TYPE::ARC_TO_POSITION: StartRoutine(Arc()); break;
    case E_COLLECTABLE_SPAWN_TYPE::INSTANT_BOUNCE: StartRoutine(Bounce()); break;
    // Lands inside this call, so an override that runs its own code after the base OnEnable finds
    // the collider already on.
    case E_COLLECTABLE_SPAWN_TYPE::INSTANT: OnLanded(); break;
    case E_COLLECTABLE_SPAWN_TYPE::NONE: break;
    }
}

void CollectableItem::OnDisable() {
    if (RigidbodyComp)
        RigidbodyComp->Halt();
    CanCollect = true;
}

void CollectableItem::SetColliderEnabled(bool enabled) const {
    if (SphereColliderComp)
        SphereColliderComp->SetEnabled(enabled);
}

Routine CollectableItem::Arc() {
    const Ref<Ship> player = Player();
    const Vec3 start = Self().Position();
    Vec3 target = start;
    if (SpawnType == E_COLLECTABLE_SPAWN_TYPE::ARC_TO_POSITION) {
        target = Target;
    } else if (player) {
        // Without a ship the pickup lands where it was placed.
        const Vec3 dest = player->GetDamageTargetPosition();
        const Vec3 scattered = start + DirectionToFlat(start, dest) + Random.InsideSphere() * Radius;
        target = SpawnType == E_COLLECTABLE_SPAWN_TYPE::ARC_TO_PLAYER ? dest : CalculateTargetPosition(dest, scattered);
    }
    target.y = 0;

    const float height = HeightRange.GetRandom();
    const float duration = TimeRange.GetRandom();
    // The collider comes on halfway, at the apex, so the pickup can be taken while it falls; with
    // a duration of 1.2 seconds that is after 0.6.
    StartRoutine(EnableColliderAfter(duration * 0.5f));
    for (float t = 0; t < duration && Self().IsActiveInScene(); co_await NextFrame()) {
        // The wait is the loop's own step, so continue still yields a frame, and t stands still
        // during a pause.
        if (GameManager::GameIsPaused())
            continue;
        const float k = Clamp01(t / duration);
        // The height is counted from zero and not from start.y. Halfway from x 0 to x 4 the pickup
        // is at x 2 and at its full height.
        Self().SetPosition(
            {start.x + (target.x - start.x) * k, HopHeight(height, t, duration), start.z + (target.z - start.z) * k});
        t += Time::Delta();
    }
    // The last step runs just short of duration, so only the height is set to zero here, and x and
    // z stay where that step left them.
    Vec3 landed = Self().Position();
    landed.y = 0;
    Self().SetPosition(landed);
    OnLanded();
    co_await NextFrame();
}

Routine CollectableItem::Bounce() {
    const Vec3 start = Self().Position();
    const float duration = TimeRange.GetRandom();
    for (float t = 0; t < duration && Self().IsActiveInScene(); co_await NextFrame()) {
        if (GameManager::GameIsPaused())
            continue;
        Self().SetPosition({start.x, HopHeight(BounceHeight, t, duration), start.z});
        t += Time::Delta();
    }
    Self().SetPosition({start.x, 0, start.z});
    OnLanded();
}

Routine CollectableItem::EnableColliderAfter(float seconds) {
    co_await Seconds(seconds);
    SetColliderEnabled(true);
}

Vec3 CollectableItem::CalculateTargetPosition(Vec3 playerPos, Vec3 targetPos) const {
    const Vec3 player = Flat(playerPos);
    const Vec3 target = Flat(targetPos);
    Vec3 base = target;
    // The ray runs from the landing point to the ship, so its first hit is the shore on the
    // pickup's side. The point is then drawn back from there by Radius towards the pickup.
    if (const auto hit = BrinkoStatics::RaycastTo(target, player, STATIC_OBSTACLE_LAYER_MASK)) {
        const Vec3 shore = Flat(hit->Point);
        base = shore + DirectionToFlat(shore, Self().Position()) * Radius;
    }
    return base + Random.InsideSphere() * Radius;
}

void CollectableItem::OnLanded() {
    SetColliderEnabled(true);
    OnLandedEvent.Raise();
}

Routine CollectableItem::StashAfterLifetime() {
    co_await Seconds(StashWait);
    StashSpawnParticle();
    OnStashed();
}

void CollectableItem::StashSpawnParticle() {
    if (SpawnParticle)
        Stash(SpawnParticle);
    SpawnParticle = nullptr;
}

void CollectableItem::OnStashed() {
    // Finds nothing after the base StashAfterLifetime, which has returned the effect already, but
    // an override of that routine may call OnStashed directly.
    StashSpawnParticle();
    OnTimedOutEvent.Raise();
    Stash(Self());
}

bool CollectableItem::CanBeCollectedByEntity(const Collider& /*other*/) const {
    return false;
}

void CollectableItem::OnTriggerEnter(Collider& other) {
    // Triggers are passed over, so the player's collection trigger alone does not collect; a solid
    // collider must touch the pickup.
    if (!other.IsTrigger && (ColliderIsPlayer(other) || CanBeCollectedByEntity(other)))
        OnCollected();
}

void CollectableItem::OnCollected() {
    PlaySoundEffect(OnCollectSFX, CollectSFXVolume());
    // Ends the lifetime wait and the entrance, which would otherwise go on to stash or land a
    // pickup that is already collected.
    StopAllRoutines();
    StashSpawnParticle();
    OnCollectedEvent.Raise();
    // A sweep through a shower of coins is one write.
    PlayerProfile::SaveProfileSoon();
    StashOrDestroy(Self());
}

void CollectableItemWake::OnCreate() {
    Owner = TryGetComponentInParent<CollectableItem>(Self());
    if (WakeParticle)
        WakeParticle->PlayOnActivate = false;
    if (!Owner)
        return;
    Owner->OnLandedEvent.Add(this, &CollectableItemWake::Play);
    Owner->OnCollectedEvent.Add(this, &CollectableItemWake::Stop);
    Owner->OnTimedOutEvent.Add(this, &CollectableItemWake::Stop);
}

void CollectableItemWake::Play() {
    ++Plays;
    // Detached so that the wake stays where the pickup landed when the pickup itself flies off to
    // a ship.
    Self().SetParent(nullptr);
    const Vec3 at = Owner->Self().Position();
    Self().SetPosition({at.x, WakeHeight, at.z});
    Self().SetActive(true);
    if (WakeParticle) {
        WakeParticle->Self().SetActive(true);
        WakeParticle->Play();
    }
}

void CollectableItemWake::Stop() {
    if (WakeParticle)
        WakeParticle->Stop();
    // A copy that landed again meanwhile keeps its new wake.
    InvokePauseable(
        this,
        [this, plays = Plays] {
            // Stopped at Plays 3 and landed again within the second, Plays is 4 and this call
            // leaves the new wake alone.
            if (plays != Plays)
                return;
            if (Owner)
                Self().SetParent(&Owner->Self(), Keep::LocalPose);
            if (WakeParticle)
                WakeParticle->Self().SetActive(false);
        },
        WakeFadeSeconds);
}

} // namespace skerrow
