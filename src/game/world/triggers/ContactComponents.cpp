/*
 * Turns the engine's contact callbacks into game effects. The contact components look up the
 * damageable behind the other collider, drop it if it fails their filter, and then raise an event,
 * deal a blow or apply status effects. The filters differ: some use IsLiveTarget, others ask for a
 * body or compare layers. The growing spheres change how far a collider reaches, starting afresh
 * on each enable, and BrinkoTriggeredEvent switches an object on and off through IActivate.
 */
#include "game/world/triggers/ContactComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Reflect.h"
#include "game/core/data/TimedActions.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {
namespace {

constexpr float HurtOnTouchRearm = 0.25f;

/// A target that is there to be hit: targetable, alive, and of another side.
bool IsLiveTarget(const SceneObject& self, const IDamageable& target) {
    return target.IsTargetable() && target.Health() > 0 && IsValidHitTarget(self, &target);
}

} // namespace

REFLECT(SendCollisionMessage, Component);
REFLECT(HurtOnOverlap, Component);
REFLECT(HurtWhileTouching, Component, FIELDS(DamageRange, DamageInterval));
REFLECT(HurtOnTouch, Component);
REFLECT(DamageWhileTouching, Component, FIELDS(SoundComp, StatusEffects));
REFLECT(EntityCollisionTrigger, Component, FIELDS(SingleUse, OnTrigger, OnCollision, TriggeredEvent));
REFLECT(ScaleColliderOverTime, Component, FIELDS(StartRadius, TargetRadius, ScaleTime));
REFLECT(ScaleColliderOverTimeWithCircle, ScaleColliderOverTime);
REFLECT(BrinkoTriggeredEvent, Component, FIELDS(EventTransform, TriggersOnce), OPERATIONS(Activate, Deactivate));

// Contacts passed on.

void SendCollisionMessage::OnCreate() {
    TransComp = &Self();
}

// This asks for a body and a valid target but does not itself check health or targetability, so a
// listener that cares must check them.
Ref<IDamageable> SendCollisionMessage::HittableOf(const SceneObject& other) const {
    const Ref<IDamageable> damageable = GetDamageable(other);
    if (damageable && damageable->RigidbodyComponent() && IsValidHitTarget(Self(), damageable.Get()))
        return damageable;
    return nullptr;
}

// Both events carry one position, read before either is raised, so a listener of the first that
// moves this object does not change what the second reports.
void SendCollisionMessage::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger)
        return;
    const Vec3 position = TransComp ? TransComp->Position() : Self().Position();
    OnEnteredTrigger.Raise(position, other);
    if (const Ref<IDamageable> damageable = HittableOf(other.Self()))
        OnDamageableEnteredTrigger.Raise(position, *damageable);
}

// There is no plain exit event to match OnEnteredTrigger. The filter runs again here, so a target
// that stopped being valid while inside leaves unannounced.
void SendCollisionMessage::OnTriggerExit(Collider& other) {
    if (other.IsTrigger)
        return;
    if (const Ref<IDamageable> damageable = HittableOf(other.Self()))
        OnDamageableExitedTrigger.Raise(Self().Position(), *damageable);
}

void SendCollisionMessage::OnCollisionEnter(const Collision& collision) {
    const Vec3 position = Self().Position();
    OnEnteredCollider.Raise(position, collision);
    if (const Ref<IDamageable> damageable = HittableOf(collision.Other.Self()))
        OnDamageableEnteredCollider.Raise(position, *damageable);
}

void SendCollisionMessage::OnDisable() {
    OnEnteredTrigger.Clear();
    OnEnteredCollider.Clear();
    OnDamageableEnteredTrigger.Clear();
    OnDamageableExitedTrigger.Clear();
    OnDamageableEnteredCollider.Clear();
}

// Hurting.

void HurtOnOverlap::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger)
        return;
    const Ref<IDamageable> target = GetDamageable(other.Self());
    if (!target || !IsLiveTarget(Self(), *target))
        return;
    // The point is the spot on the hull nearest this object; without a capsule, the target's own
    // position for damage stands in.
    const Ref<CapsuleCollider> hull = target->GetDamageCollider();
    const Vec3 point = hull ? hull->ClosestPoint(Self().Position()) : target->GetDamageTargetPosition();
    OnOverlap.Raise(*target, point);
}

// The first window is half as long. With an interval of 0.25 and CanDamage still true, hits count
// for 0.125 s, stop for 0.25 s, then count for 0.25 s. CanDamage is not reset here, so an object
// disabled in a quiet window resumes with a quiet half.
void HurtWhileTouching::OnEnable() {
    DamageTimer = DamageInterval * 0.5f;
}

void HurtWhileTouching::OnUpdate() {
    DamageTimer -= Time::Delta();
    if (DamageTimer > 0)
        return;
    DamageTimer = DamageInterval;
    CanDamage = !CanDamage;
}

void HurtWhileTouching::OnCollisionStay(const Collision& collision) {
    if (!CanDamage || collision.Other.IsTrigger)
        return;
    // One callback can raise OnHit several times: three contact points on one target make three
    // hits. The target is tested anew for each point, so once a listener has brought its health to
    // 0, the remaining points raise nothing.
    for (const ContactPoint& contact : collision.Contacts) {
        const Ref<IDamageable> target = GetDamageable(collision.Other.Self());
        if (target && IsLiveTarget(Self(), *target))
            OnHit.Raise(*target, contact.Point);
    }
}

void HurtOnTouch::OnCollisionEnter(const Collision& collision) {
    if (!CanHurt)
        return;
    const Ref<IDamageable> target = GetDamageable(collision.Other.Self());
    if (!target || !target->RigidbodyComponent() || !IsValidHitTarget(Self(), target.Get()))
        return;
    // The flag falls before the blow, so a contact that Hit itself sets off finds CanHurt false
    // and returns.
    CanHurt = false;
    InvokePauseable(this, [this] { CanHurt = true; }, HurtOnTouchRearm);
    target->Hit(Damage, true, true, true);
    PlaySoundEffect(E_GAME_SFX::IMPACT_THUD);
    if (BrinkoObjectManager::Instance)
        BrinkoObjectManager::Instance->PlayVFX(E_POOL_VFX::WOOD_PLANKS, target->GetDamageTargetPosition());
}

// Status effects while inside.

void DamageWhileTouching::OnCreate() {
    GameManager::OnPauseToggled.Add(this, &DamageWhileTouching::OnPauseToggled);
    GameManager::OnPlayerKilled.Add(this, &DamageWhileTouching::OnPlayerKilled);
    ParticleComp = Self().GetInChildren<ParticleEmitter>(Inactive::Include);
}

Ref<IDamageable> DamageWhileTouching::VictimOf(const Collider& other) const {
    if (other.IsTrigger)
        return nullptr;
    const Ref<IDamageable> victim = GetDamageable(other.Self());
    return victim && victim->Layer() != Self().Layer() ? victim : nullptr;
}

void DamageWhileTouching::StopEffects(bool clear) const {
    if (SoundComp)
        SoundComp->Stop();
    if (!ParticleComp)
        return;
    if (clear)
        ParticleComp->StopAndClear();
    else
        ParticleComp->Stop();
}

void DamageWhileTouching::OnPlayerKilled() {
    PlayerDead = true;
    CanDamage = false;
    StopEffects(true);
}

// Unpausing restarts nothing here; the next OnTriggerStay with a victim finds the effects stopped
// and plays them again.
void DamageWhileTouching::OnPauseToggled(bool paused, int /*source*/) {
    if (paused)
        StopEffects(true);
}

void DamageWhileTouching::OnTriggerEnter(Collider& other) {
    if (!PlayerDead && VictimOf(other))
        CanDamage = true;
}

// Status effects are offered on each stay callback, while sound and particles start only when not
// already playing. CanDamage must first be set by OnTriggerEnter, and disabling clears it.
void DamageWhileTouching::OnTriggerStay(Collider& other) {
    if (GameManager::GameIsPaused() || !CanDamage || PlayerDead)
        return;
    const Ref<IDamageable> victim = VictimOf(other);
    if (!victim)
        return;
    if (ParticleComp && !ParticleComp->IsPlaying())
        ParticleComp->Play();
    if (SoundComp && !SoundComp->IsPlaying())
        SoundComp->Play();
    StatusEffect::TryApplyStatusEffects(victim.Get(), StatusEffects);
}

void DamageWhileTouching::OnTriggerExit(Collider& other) {
    if (PlayerDead || !VictimOf(other))
        return;
    CanDamage = false;
    StopEffects(false);
}

// A scene's own event.

void EntityCollisionTrigger::OnTriggerEnter(Collider& other) {
    if (OnTrigger && !other.IsTrigger)
        Touched(other.Self());
}

void EntityCollisionTrigger::OnCollisionEnter(const Collision& collision) {
    if (OnCollision)
        Touched(collision.Other.Self());
}

void EntityCollisionTrigger::Touched(const SceneObject& other) {
    const Ref<IDamageable> target = GetDamageable(other);
    if (!target || !IsLiveTarget(Self(), *target))
        return;
    // Raised before the component is destroyed, so listeners run while it still exists.
    TriggeredEvent.Raise();
    if (SingleUse)
        Destroy(this);
}

// Growing spheres.

void ScaleColliderOverTime::OnCreate() {
    SphereColliderComp = Self().GetInChildren<SphereCollider>(Inactive::Include);
    if (!SphereColliderComp)
        return;
    SphereColliderComp->Radius = StartRadius;
    // The sphere stays off until Grow switches it on, so nothing can touch it before the first
    // enable.
    SphereColliderComp->SetEnabled(false);
}

void ScaleColliderOverTime::OnEnable() {
    StartRoutine(Grow());
}

Routine ScaleColliderOverTime::Grow() {
    if (!SphereColliderComp)
        co_return;
    SphereColliderComp->Radius = StartRadius;
    SphereColliderComp->SetEnabled(true);
    // The wait sits in the loop's step, so the continue on a paused frame still yields while t
    // stands still. With the default fields, t = 0.5 gives a radius of 0.1 + 0.9 * 0.5 = 0.55. A
    // ScaleTime of 0 skips the loop and its division.
    for (float t = 0; t < ScaleTime; co_await NextFrame()) {
        if (GameManager::GameIsPaused())
            continue;
        SphereColliderComp->Radius = Lerp(StartRadius, TargetRadius, Clamp01(t / ScaleTime));
        t += Time::Delta();
    }
    SphereColliderComp->Radius = TargetRadius;
}

void ScaleColliderOverTime::OnDisable() {
    if (SphereColliderComp)
        SphereColliderComp->Radius = StartRadius;
}

void ScaleColliderOverTimeWithCircle::OnCreate() {
    ScaleColliderOverTime::OnCreate();
    if (!BrinkoObjectManager::Instance)
        return;
    TargetCircle = BrinkoObjectManager::Instance->GetWorldSprite<SceneObject>(E_WORLD_SPRITE::MORTAR_CIRCLE);
    if (!TargetCircle)
        return;
    TargetCircle->SetParent(&Self());
    ResetTransform(*TargetCircle, true);
    // Scaled to nothing before it is switched on, so the circle is not seen at full size ahead of
    // the first OnUpdate.
    TargetCircle->SetLocalScale(Vec3(0));
    TargetCircle->SetActive(true);
}

void ScaleColliderOverTimeWithCircle::OnUpdate() {
    // The scale is the diameter: a radius of 0.55 gives 1.1.
    if (TargetCircle && SphereColliderComp)
        TargetCircle->SetLocalScale(Vec3(SphereColliderComp->Radius * 2));
}

void ScaleColliderOverTimeWithCircle::OnDisable() {
    ScaleColliderOverTime::OnDisable();
    if (TargetCircle)
        TargetCircle->SetLocalScale(Vec3(0));
}

// Shown on waking.

SceneObject* BrinkoTriggeredEvent::Shown() const {
    if (EventTransform)
        return EventTransform.Get();
    return Self().ChildCount() > 0 ? &Self().Child(0) : nullptr;
}

bool BrinkoTriggeredEvent::IsActive() const {
    const SceneObject* shown = Shown();
    return shown && shown->IsActiveInScene();
}

// With TriggersOnce set, a show, a hide and another show leave the object hidden, since Deactivate
// does not clear HasTriggered. The flag is set even when there is nothing to show.
void BrinkoTriggeredEvent::Activate() {
    if (TriggersOnce && HasTriggered)
        return;
    if (SceneObject* shown = Shown())
        shown->SetActive(true);
    HasTriggered = true;
}

void BrinkoTriggeredEvent::Deactivate() {
    if (SceneObject* shown = Shown())
        shown->SetActive(false);
}

} // namespace skerrow
