#include "game/weapons/Bomb.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Reflect.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/services/audio/BrinkoSFXManager.h"

namespace skerrow {
namespace {

constexpr float ColliderDelay = 0.5f;

} // namespace

REFLECT(Bomb, Component, FIELDS(OnExplosionVFX, OnExplosionSFX, ExplosionRadius, Damage));

void Bomb::OnCreate() {
    RigidbodyComponent = Self().Get<Body>();
}

void Bomb::ProximityIgnite(float proximityRadius, int damage, LayerMask targetLayers, bool /*showTargetCircle*/) {
    ExplosionRadius = proximityRadius;
    Damage = damage;
    TargetLayers = targetLayers;
    Fired = true;
    InvokePauseable(this, &Bomb::ActivateCollider, ColliderDelay);
}

void Bomb::ActivateCollider() {
    if (!Self().IsActive())
        return;
    RemoveContactCollider();
    SphereCollider& contact = Self().Add<SphereCollider>();
    contact.Radius = ExplosionRadius;
    ProximityTrigger = &contact;
}

void Bomb::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger)
        Touch(other.Self());
}

void Bomb::OnCollisionEnter(const Collision& collision) {
    Touch(collision.Other.Self());
}

void Bomb::Touch(const SceneObject& other) {
    if (!Fired)
        return;
    const Ref<IDamageable> target = GetDamageable(other);
    if (!target || !IsValidHitTarget(Self(), target.Get()))
        return;
    target->Hit(Damage, true, true, true);
    StopAllRoutines();
    Explode();
}

void Bomb::Explode() {
    BrinkoObjectManager::Instance->PlayVFX(OnExplosionVFX, Self().Position());
    BrinkoAudioManager::SFXManager->PlaySFX(OnExplosionSFX, 1, false, true);
    Fired = false;
    RemoveContactCollider();
    Stash(Self());
}

void Bomb::RemoveContactCollider() {
    if (ProximityTrigger)
        DestroyNow(ProximityTrigger.Get());
    ProximityTrigger = nullptr;
}

void Bomb::OnDisable() {
    RemoveContactCollider();
    if (RigidbodyComponent) {
        RigidbodyComponent->Velocity = {};
        RigidbodyComponent->AngularVelocity = {};
    }
}

} // namespace skerrow
