#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "game/core/data/Ranges.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class Body;
class Collider;
class ParticleEmitter;
class Ship;
class SphereCollider;

/// How a pickup comes into the sea.
ENUM(E_COLLECTABLE_SPAWN_TYPE, NONE = -1, INSTANT, INSTANT_BOUNCE, ARC_TOWARDS_PLAYER, ARC_TO_PLAYER, ARC_TO_POSITION);

/// Anything that lies in the sea to be picked up. A spawner takes it from the pool, places it, sets its values and
/// then activates it: activation starts its entrance, its lifetime, and, once it lands, lets it be collected.
class CollectableItem : public Component {
    REFLECTED(CollectableItem);

public:
    E_COLLECTABLE_SPAWN_TYPE SpawnType = E_COLLECTABLE_SPAWN_TYPE::ARC_TOWARDS_PLAYER;
    /// Follows the pickup while it is out.
    E_POOL_VFX OnSpawnVFX = E_POOL_VFX::NONE;
    E_GAME_SFX OnCollectSFX = E_GAME_SFX::GOLD_COUNTER;
    /// Seconds until a pickup of a kind that expires goes.
    float Lifetime = 60;
    /// The height of an arc's apex.
    FloatRange HeightRange{1, 1.5f};
    /// The length of an arc or a hop.
    FloatRange TimeRange{0.75f, 1.5f};
    /// When false, the pickup does not fly to a collector. It is true again once the pickup is put away.
    bool CanCollect = true;
    /// How far the landing point scatters.
    float Radius = 0.5f;

    Event<> OnLandedEvent;
    Event<> OnCollectedEvent;
    Event<> OnTimedOutEvent;

    Ref<Body> RigidbodyComp;
    Ref<SphereCollider> SphereColliderComp;
    /// The spawn effect that follows the pickup now.
    Ref<ParticleEmitter> SpawnParticle;

    void SetSpawnRadius(float radius) { Radius = radius; }
    /// Where an ARC_TO_POSITION entrance lands.
    Vec3 TargetPosition() const { return Target; }
    void SetTargetPosition(Vec3 position) { Target = position; }

    virtual float CollectSFXVolume() const { return 1; }
    /// Whether a collider that is not the player's may take the pickup.
    virtual bool CanBeCollectedByEntity(const Collider& other) const;
    /// Collects the pickup now.
    virtual void OnCollected();
    /// Lands the pickup now: it can be collected from then on.
    virtual void OnLanded();
    /// Times the pickup out.
    virtual void OnStashed();

    /// The landing point of an ARC_TOWARDS_PLAYER entrance: short of any island between the pickup and the ship.
    Vec3 CalculateTargetPosition(Vec3 playerPos, Vec3 targetPos) const;

    /// The player's ship, if there is one.
    static Ref<Ship> Player();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Started at every activation.
    virtual Routine StashAfterLifetime();
    /// Returns the spawn effect to its pool.
    void StashSpawnParticle();
    void SetColliderEnabled(bool enabled) const;

    /// The lifetime wait. Built once, so that a later change of Lifetime does not reach it.
    float StashWait = 60;

private:
    Routine Arc();
    Routine Bounce();
    Routine EnableColliderAfter(float seconds);

    Vec3 Target{0};
};

/// The wake that a pickup leaves on the water where it landed.
class CollectableItemWake : public Component {
    REFLECTED(CollectableItemWake);

public:
    Ref<ParticleEmitter> WakeParticle;
    Ref<CollectableItem> Owner;

protected:
    void OnCreate() override;

private:
    void Play();
    void Stop();

    int Plays = 0;
};

} // namespace skerrow
