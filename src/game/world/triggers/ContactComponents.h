#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/ship/StatusEffectData.h"
#include "game/world/volumes/IActivate.h"

namespace skerrow {

class AudioSource;
class IDamageable;
class ParticleEmitter;
class SphereCollider;

/// Passes on the contacts of its object's colliders, always with its own position. Listeners are dropped whenever it
/// is disabled, so a pooled body starts clean: users listen again after each activation.
class SendCollisionMessage : public Component {
    REFLECTED(SendCollisionMessage);

public:
    Event<Vec3, Collider&> OnEnteredTrigger;
    Event<Vec3, const Collision&> OnEnteredCollider;
    Event<Vec3, IDamageable&> OnDamageableEnteredTrigger;
    Event<Vec3, IDamageable&> OnDamageableExitedTrigger;
    Event<Vec3, IDamageable&> OnDamageableEnteredCollider;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

    /// A damageable with a body that this object may hit.
    Ref<IDamageable> HittableOf(const SceneObject& other) const;

private:
    Ref<SceneObject> TransComp;
};

/// Tells its item of every living target that enters its trigger, and where on the target's hull.
class HurtOnOverlap : public Component {
    REFLECTED(HurtOnOverlap);

public:
    Event<IDamageable&, Vec3> OnOverlap;

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnDisable() override { OnOverlap.Clear(); }
};

/// Tells its item of each contact point of a grinding collision, in windows of DamageInterval that alternate with
/// equal quiet ones.
class HurtWhileTouching : public Component {
    REFLECTED(HurtWhileTouching);

public:
    IntRange DamageRange{1, 4};
    float DamageInterval = 0.25f;
    Event<IDamageable&, Vec3> OnHit;
    float DamageTimer = 0.25f;
    bool CanDamage = true;

    void OnCollisionStay(const Collision& collision) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { OnHit.Clear(); }
};

/// Deals a fixed blow to what bumps into it, at most every quarter second.
class HurtOnTouch : public Component {
    REFLECTED(HurtOnTouch);

public:
    static constexpr int Damage = 20;

    bool CanHurt = true;

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnDisable() override { CanHurt = true; }
};

/// Puts its status effects on whatever of the other side stays in its trigger, with a sound and particles. It stops
/// for good once the player has died.
class DamageWhileTouching : public Component {
    REFLECTED(DamageWhileTouching);

public:
    Ref<AudioSource> SoundComp;
    StatusEffectList StatusEffects;
    bool PlayerDead = false;
    bool CanDamage = false;
    Ref<ParticleEmitter> ParticleComp;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    void OnCreate() override;
    void OnDisable() override { CanDamage = false; }

private:
    /// A damageable of the other side, behind a solid collider.
    Ref<IDamageable> VictimOf(const Collider& other) const;
    void OnPauseToggled(bool paused, int source);
    void OnPlayerKilled();
    void StopEffects(bool clear) const;
};

/// Runs its event once a living target touches it.
class EntityCollisionTrigger : public Component {
    REFLECTED(EntityCollisionTrigger);

public:
    bool SingleUse = true;
    bool OnTrigger = true;
    bool OnCollision = true;
    Event<> TriggeredEvent;

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Touched(const SceneObject& other);
};

/// Grows its trigger sphere after each activation.
class ScaleColliderOverTime : public Component {
    REFLECTED(ScaleColliderOverTime);

public:
    float StartRadius = 0.1f;
    float TargetRadius = 1;
    float ScaleTime = 1;
    Ref<SphereCollider> SphereColliderComp;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Grow();
};

/// The same, with a circle on the water as large as the sphere.
class ScaleColliderOverTimeWithCircle : public ScaleColliderOverTime {
    REFLECTED(ScaleColliderOverTimeWithCircle);

public:
    Ref<SceneObject> TargetCircle;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
};

/// Shows its first child when the activation trigger reaches it, and hides it again when it leaves.
class BrinkoTriggeredEvent : public Component, public IActivate {
    REFLECTED(BrinkoTriggeredEvent);

public:
    Ref<SceneObject> EventTransform;
    bool HasTriggered = false;
    bool TriggersOnce = false;

    bool IsActive() const override;
    void Activate() override;
    void Deactivate() override;

private:
    SceneObject* Shown() const;
};

} // namespace skerrow
