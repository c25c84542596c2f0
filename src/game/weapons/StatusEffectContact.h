#pragma once

#include "game/core/data/TimedActions.h"
#include "game/ship/IDamageable.h"
#include "game/ship/StatusEffectData.h"

// Bodies that hand status effects to whatever touches them. Their users set the fields before activating them.
namespace skerrow {

class IDestructable;
class ParticleEmitter;

struct StatusEffectHitData {
    RECORD(StatusEffectHitData);

    int Damage = 0;
    StatusEffectList EffectsToGive;
    float Lifetime = 0;
};

/// A solid body that hurts the other side at every collision, and breaks props.
class GiveStatusEffectOnHit : public Component {
    REFLECTED(GiveStatusEffectOnHit);

public:
    StatusEffectHitData HitData;

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPauseToggled(bool paused, int yieldTo);
    void Break(IDestructable& prop);

    std::vector<Ref<IDestructable>> Destructables;
};

/// An area that affects each hull of the other side as it sails in.
class GiveStatusEffectOnTouch : public Component {
    REFLECTED(GiveStatusEffectOnTouch);

public:
    StatusEffectList EffectsToGive;
    float Lifetime = 3;
    /// Fades out after Lifetime and returns to the pool.
    bool AutoDestroy = true;
    bool CollidersStartEnabled = true;

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine FadeOut();
    void SetCollidersEnabled(bool enabled);

    TimedAction Expiry;
};

/// A slick that affects all within it once a second. A matching CombineStatusEffect trigger makes it spawn a second
/// body, as oil catches fire.
class StatusEffectOnTouch : public Component {
    REFLECTED(StatusEffectOnTouch);

public:
    /// The seconds it takes to fade once its particles stop.
    float Lifetime = 1;
    /// What it spawns when combined.
    E_POOL_WEAPON Weapon = E_POOL_WEAPON::NONE;
    StatusEffectList StatusEffects;

    /// Starts on the active body. Its end begins at once with autoDisable, and otherwise after deactivateTime.
    void Setup(LayerMask layer, bool autoDisable, float deactivateTime);

    void OnTriggerStay(Collider& other) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Poll(LayerMask layer);
    Routine EndOfLife();
    Routine CountDownTo(float remaining);
    float FullLifetime() const;
    void SpawnCombined();

    Ref<ParticleEmitter> ParticleSystemComponent;
    Ref<SphereCollider> SphereColliderComponent;
    float RemainingLifetime = 0;
    bool WasTriggered = false;
    TimedAction Expiry;
};

/// Follows a unit that carries SPREAD, and passes its other effects to the allies that come near.
class SpreadOnContact : public Component {
    REFLECTED(SpreadOnContact);

public:
    void Setup(IDamageable* target, const StatusEffectList& data);

    void OnTriggerEnter(Collider& other) override;

private:
    Routine Follow();

    Ref<IDamageable> Target;
    StatusEffectData SpreadData;
    StatusEffectList StatusEffects;
};

} // namespace skerrow
