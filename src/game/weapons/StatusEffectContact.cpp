/*
 * Passes lists of status effects to units through StatusEffect::TryApplyStatusEffects, with a
 * different kind of contact for each component: a solid collision, entry into a trigger, a timed
 * sphere query, or a trigger that follows a carrier. The first two choose their victims with
 * IsValidHitTarget, the slick relies on the layer mask given to Setup, and the spreader compares
 * layers with its carrier. Activation starts the timers of the first two, while the slick and the
 * spreader do nothing to units until Setup has started their routines.
 */
#include "game/weapons/StatusEffectContact.h"

#include "engine/base/Lists.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/helpers/TransformExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/ship/StatusEffect.h"
#include "game/world/props/IDestructable.h"

namespace skerrow {

namespace {

constexpr float PollInterval = 1;
constexpr int PollColliders = 20;
/// Keeps the second slick from flickering through the first.
constexpr float CombinedLift = 0.015f;

// Triggers yield null, so that a unit's sensor areas do not count as its hull.
Ref<IDamageable> OwnerOfSolid(const Collider& collider) {
    return collider.IsTrigger ? nullptr : GetDamageable(collider);
}

} // namespace

REFLECT_RECORD(StatusEffectHitData, FIELDS(Damage, EffectsToGive, Lifetime));
REFLECT(GiveStatusEffectOnHit, Component, FIELDS(HitData));
REFLECT(GiveStatusEffectOnTouch, Component, FIELDS(EffectsToGive, Lifetime, AutoDestroy, CollidersStartEnabled));
REFLECT(StatusEffectOnTouch, Component, FIELDS(Lifetime, Weapon, StatusEffects));
REFLECT(SpreadOnContact, Component);

void GiveStatusEffectOnHit::OnCreate() {
    GameManager::OnPauseToggled.Add(this, &GiveStatusEffectOnHit::OnPauseToggled);
}

void GiveStatusEffectOnHit::OnEnable() {
    InvokePauseable(StashLater(this), HitData.Lifetime);
}

void GiveStatusEffectOnHit::OnDisable() {
    Destructables.clear();
}

void GiveStatusEffectOnHit::OnPauseToggled(bool paused, int) {
    // The subscription is made at creation, so the call also comes while the body is inactive.
    if (!Self().IsActiveInScene())
        return;
    // The loop visits the child emitters one by one, so neither call has to reach further. On
    // resuming, only paused emitters are played, or those that had already stopped would start
    // again.
    for (const Ref<ParticleEmitter>& emitter : Self().GetAllInChildren<ParticleEmitter>()) {
        if (paused)
            emitter->Pause(Reaching::ThisOnly);
        else if (emitter->IsPaused())
            emitter->Play(Reaching::ThisOnly);
    }
}

void GiveStatusEffectOnHit::OnCollisionEnter(const Collision& collision) {
    const SceneObject& other = collision.Other.Self();
    // The two tests are independent: something that is both a damageable and a prop is hurt and
    // broken by the same collision.
    if (const Ref<IDamageable> target = GetDamageable(other); target && IsValidHitTarget(Self(), target.Get())) {
        target->Hit(HitData.Damage);
        StatusEffect::TryApplyStatusEffects(target.Get(), HitData.EffectsToGive);
    }
    if (const Ref<IDestructable> prop = TryGetComponentInChildOrParent<IDestructable>(&other);
        prop && !Contains(Destructables, prop))
        Break(*prop);
}

void GiveStatusEffectOnHit::Break(IDestructable& prop) {
    // Noted before the kill, so later collisions with the same prop pass it over until this body
    // is disabled.
    Destructables.push_back(&prop);
    // A kinematic body ignores forces, so it is released for the physics to move the broken prop.
    if (auto* body = prop.GetTransform().Get<Body>())
        body->IsKinematic = false;
    prop.Kill();
}

void GiveStatusEffectOnTouch::OnEnable() {
    // FadeOut leaves the colliders off, and a body that comes back from the pool needs them on
    // again.
    if (CollidersStartEnabled)
        SetCollidersEnabled(true);
    if (AutoDestroy)
        Expiry = InvokePauseable(this, [this] { StartRoutine(FadeOut()); }, Lifetime);
}

void GiveStatusEffectOnTouch::OnDisable() {
    RemovePauseableEvent(Expiry);
}

void GiveStatusEffectOnTouch::OnTriggerEnter(Collider& other) {
    if (const Ref<IDamageable> target = OwnerOfSolid(other); target && IsValidHitTarget(Self(), target.Get()))
        StatusEffect::TryApplyStatusEffects(target.Get(), EffectsToGive);
}

void GiveStatusEffectOnTouch::SetCollidersEnabled(bool enabled) {
    for (const Ref<Collider>& collider : Self().GetAllInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(enabled);
}

Routine GiveStatusEffectOnTouch::FadeOut() {
    // The area stops affecting newcomers before its particles start to fade.
    SetCollidersEnabled(false);
    co_await NextFrame();
    const auto emitters = Self().GetAllInChildren<ParticleEmitter>();
    for (const Ref<ParticleEmitter>& emitter : emitters)
        emitter->Stop();
    // An emitter that is gone counts as finished, so it cannot hold up the return to the pool.
    const auto hasParticles = [](const Ref<ParticleEmitter>& emitter) { return emitter && emitter->LiveCount() > 0; };
    co_await Until([&] { return std::ranges::none_of(emitters, hasParticles); });
    StashOrDestroy(this);
}

void StatusEffectOnTouch::OnCreate() {
    ParticleSystemComponent = Self().Require<ParticleEmitter>();
    SphereColliderComponent = Self().Require<SphereCollider>();
}

void StatusEffectOnTouch::OnEnable() {
    // Set here as well as in EndOfLife, because SpawnCombined may read it before the countdown has
    // begun.
    RemainingLifetime = FullLifetime();
}

void StatusEffectOnTouch::OnDisable() {
    WasTriggered = false;
    RemovePauseableEvent(Expiry);
}

float StatusEffectOnTouch::FullLifetime() const {
    return Lifetime + ParticleSystemComponent->Lifetime.Max;
}

void StatusEffectOnTouch::Setup(LayerMask layer, bool autoDisable, float deactivateTime) {
    StartRoutine(Poll(layer));
    if (autoDisable)
        StartRoutine(EndOfLife());
    else
        Expiry = InvokePauseable(this, [this] { StartRoutine(EndOfLife()); }, deactivateTime);
}

// The first query runs at once, and the loop has no end of its own. The mask alone decides who is
// affected.
Routine StatusEffectOnTouch::Poll(LayerMask layer) {
    while (true) {
        for (const Collider* collider :
             Physics::OverlapSphere(Self().Position(), SphereColliderComponent->Radius, layer, PollColliders))
            if (const Ref<IDamageable> target = OwnerOfSolid(*collider))
                StatusEffect::TryApplyStatusEffects(target.Get(), StatusEffects);
        co_await Seconds(PollInterval);
    }
}

Routine StatusEffectOnTouch::EndOfLife() {
    ParticleSystemComponent->Play();
    RemainingLifetime = FullLifetime();
    // With Lifetime 1 and a longest particle life of 2, the count starts at 3: the slick emits for
    // 2 seconds until 1 is left, then stops and fades through the last second.
    co_await CountDownTo(Lifetime);
    ParticleSystemComponent->Stop();
    co_await CountDownTo(0);
    Stash(this);
}

Routine StatusEffectOnTouch::CountDownTo(float remaining) {
    while (RemainingLifetime > remaining) {
        RemainingLifetime -= Time::Delta();
        co_await NextFrame();
    }
}

void StatusEffectOnTouch::OnTriggerStay(Collider& other) {
    // Unlike the hull checks above, this one wants a trigger: the igniting CombineStatusEffect
    // sits on one.
    if (Weapon == E_POOL_WEAPON::NONE || !other.IsTrigger || WasTriggered)
        return;
    if (const auto* spark = other.Self().Get<CombineStatusEffect>(); spark && spark->Weapon == Weapon) {
        // Set before spawning, so the overlap, reported again and again, makes one attempt per
        // activation, even when the pool has nothing to give.
        WasTriggered = true;
        SpawnCombined();
    }
}

void StatusEffectOnTouch::SpawnCombined() {
    const auto combined = BrinkoObjectManager::Instance->GetWeapon<StatusEffectOnTouch>(Weapon);
    if (!combined)
        return;
    SceneObject& body = combined->Self();
    body.SetLayer(Self().Layer());
    ResetTransform(body, false);
    body.SetPosition(Self().Position() + Axis::Up * CombinedLift);
    // Activation comes before Setup, whose routines need an active body.
    body.SetActive(true);
    // The time left to this slick becomes the delay before the new one's own end begins: with 2.5
    // seconds left, it polls for 2.5 seconds and then starts its full countdown.
    combined->Setup(FRIENDLY_LAYER_MASK, false, RemainingLifetime);
}

void SpreadOnContact::Setup(IDamageable* target, const StatusEffectList& data) {
    SpreadData = StatusEffect::GetEffectByType(data, E_STATUS_EFFECT::SPREAD).value_or(StatusEffectData());
    StatusEffects = data;
    // Neighbours get the other effects but not SPREAD itself, so they do not become carriers in
    // turn.
    std::erase_if(StatusEffects, [](const StatusEffectData& entry) { return entry.Effect == E_STATUS_EFFECT::SPREAD; });
    Target = target;
    auto& reach = Self().Add<SphereCollider>();
    reach.IsTrigger = true;
    reach.Radius = SpreadData.Radius;
    StartRoutine(Follow());
}

Routine SpreadOnContact::Follow() {
    // Ends when the duration is used up, or earlier when the carrier is gone or dead. Paused
    // frames add no time.
    for (float time = 0; time < static_cast<float>(SpreadData.Duration) && Target && Target->Health() > 0;) {
        if (!GameManager::GameIsPaused()) {
            Self().SetPosition(Target->GetTransform().Position());
            time += Time::Delta();
        }
        co_await NextFrame();
    }
    Destroy(Self());
}

void SpreadOnContact::OnTriggerEnter(Collider& other) {
    const Ref<IDamageable> neighbour = OwnerOfSolid(other);
    // The carrier's own hull lies within the sphere too and must not be given its effects anew.
    if (Target && neighbour && neighbour->InstanceID() != Target->InstanceID() && neighbour->Layer() == Target->Layer())
        StatusEffect::TryApplyStatusEffects(neighbour.Get(), StatusEffects);
}

} // namespace skerrow
