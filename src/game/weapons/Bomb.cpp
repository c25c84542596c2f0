/*
 * A bomb gets going through ProximityIgnite or ArmBomb; both ask for a solid contact collider half
 * a second later, but only ArmBomb starts a fuse. From then on a touch, the fuse or the lifetime
 * leads to Explode, which plays the effects and puts the bomb away through DestroyBomb. Damage is
 * dealt in Touch and not in Explode, so a bomb that runs out of time just shows its blast.
 * OnDisable drops the timers and listeners, so that none carry over into the next use.
 */
#include "game/weapons/Bomb.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

namespace {

constexpr float ColliderDelay = 0.5f;
/// The contact collider is this share of the explosion's radius.
constexpr float ContactShare = 0.25f;
constexpr float SettledDrag = 2;
constexpr Vec3 CircleOffset{0, 0.1f, 0};

} // namespace

REFLECT(Bomb, Component,
        FIELDS(OnExplosionVFX, OnExplosionSFX, ExplosionDelay, ExplosionParticles, OnBombLanded, OnBombDisabled,
               ExplosionRadius, Damage, TargetLayers, Lifetime),
        OPERATIONS(ActivateCollider, Explode));

void Bomb::OnCreate() {
    RigidbodyComponent = Self().Get<Body>();
}

void Bomb::OnEnable() {
    CurrentLifetime = Lifetime;
}

void Bomb::OnUpdate() {
    CurrentLifetime -= Time::Delta();
    if (CurrentLifetime < 0)
        Explode();
}

void Bomb::ProximityIgnite(float proximityRadius, int damage, LayerMask targetLayers, bool showTargetCircle) {
    ExplosionRadius = proximityRadius;
    Damage = damage;
    TargetLayers = targetLayers;
    Lit = true;
    // The field is overwritten below, so a bomb lit twice would otherwise lose hold of its first
    // ring.
    StashTargetCircle();
    if (showTargetCircle)
        if (const auto circle = BrinkoObjectManager::Instance->GetUI<SceneObject>(E_POOL_UI::TARGET_CIRCLE)) {
            TargetCircle = circle;
            circle->SetParent(&Self());
            circle->SetLocalPosition(CircleOffset);
            circle->SetLocalScale(Vec3(ExplosionRadius));
            circle->SetLayerOfTree(Self().Layer());
            circle->SetActive(true);
        }
    ActivateColliderSoon();
}

void Bomb::ArmBomb(float) {
    StashTargetCircle();
    for (const Ref<ParticleEmitter>& fuse : ExplosionParticles)
        if (fuse) {
            fuse->Lifetime = ExplosionDelay;
            fuse->Play();
        }
    ActivateColliderSoon();
    // Arming again restarts the fuse: armed at 0 and at 4 seconds with a delay of 10, an untouched
    // bomb goes off at 14 and not at 10.
    RemovePauseableEvent(ExplodeEvent);
    ExplodeEvent = InvokePauseable(this, &Bomb::Explode, ExplosionDelay);
    OnBombLanded.Raise();
}

// Asked twice, it still waits for the first, and adds no second collider.
void Bomb::ActivateColliderSoon() {
    // A timer whose Action is empty no longer counts as waiting, so a new one is made.
    if (!ActivateEvent || !ActivateEvent->Action)
        ActivateEvent = InvokePauseable(this, &Bomb::ActivateCollider, ColliderDelay);
}

void Bomb::ActivateCollider() {
    ActivateEvent = nullptr;
    if (!ProximityTrigger)
        ProximityTrigger = &Self().Add<SphereCollider>();
    ProximityTrigger->IsTrigger = false;
    // An ExplosionRadius of 2 gives a contact sphere of 0.5, while the ring is scaled by the full
    // 2.
    ProximityTrigger->Radius = ExplosionRadius * ContactShare;
    ProximityTrigger->SetEnabled(true);
    if (RigidbodyComponent) {
        RigidbodyComponent->Velocity = Vec3(0);
        RigidbodyComponent->AngularVelocity = Vec3(0);
        RigidbodyComponent->IsKinematic = false;
        RigidbodyComponent->Drag = SettledDrag;
    }
}

void Bomb::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger)
        Touch(other);
}

void Bomb::OnCollisionEnter(const Collision& collision) {
    Touch(collision.Other);
}

void Bomb::Touch(Collider& other) {
    const Ref<IDamageable> target = GetDamageable(other);
    if (!target || !IsValidHitTarget(Self(), target.Get()))
        return;
    target->Hit(Damage, true, true, true);
    // Raised before Explode puts the bomb away, because OnDisable clears the listeners.
    OnBombHit.Raise(*this, Self().Position(), target.Get());
    StopAllRoutines();
    Explode();
}

void Bomb::Explode() {
    BrinkoObjectManager::Instance->PlayVFX(OnExplosionVFX, Self().Position());
    BrinkoAudioManager::SFXManager->PlaySFX(OnExplosionSFX);
    DestroyBomb();
}

void Bomb::DestroyBomb() {
    Lit = false;
    RemoveContactCollider();
    // The ring is a child of the bomb, so it is taken off before the bomb itself is stashed.
    StashTargetCircle();
    Stash(this);
}

void Bomb::StashTargetCircle() {
    // The field is emptied first, so a second call finds nothing to do. A ring that Stash does not
    // accept is destroyed instead.
    if (const Ref<SceneObject> circle = std::exchange(TargetCircle, nullptr); circle && !Stash(circle))
        Destroy(*circle);
}

// The collider is kept, switched off, for the next use.
void Bomb::RemoveContactCollider() {
    if (ProximityTrigger)
        ProximityTrigger->SetEnabled(false);
}

void Bomb::OnDisable() {
    RemoveContactCollider();
    if (RigidbodyComponent) {
        RigidbodyComponent->Velocity = Vec3(0);
        RigidbodyComponent->AngularVelocity = Vec3(0);
    }
    RemovePauseableEvent(ExplodeEvent);
    RemovePauseableEvent(ActivateEvent);
    // ActivateColliderSoon reads this field to tell whether a request is waiting; a leftover could
    // keep the next use from getting its collider.
    ActivateEvent = nullptr;
    OnBombDisabled.Raise();
    // A thrower listens to one throw: left on, its handlers would hear the next thrower's bomb too.
    OnBombDisabled.Clear();
    OnBombLanded.Clear();
    OnBombHit.Clear();
}

} // namespace skerrow
