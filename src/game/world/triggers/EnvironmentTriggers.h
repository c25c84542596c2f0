#pragma once

#include "engine/base/Enum.h"
#include "engine/scene/Component.h"
#include "game/core/pools/PoolIds.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class SphereCollider;
class WhaleController;

ENUM(E_ENVIRONMENT_TRIGGER_TYPE, NONE = -1, BIRDS, WHALE);

/// A sight at sea that a mission can send the player to find.
class ITriggerableEvent {
public:
    virtual ~ITriggerableEvent() = default;

    virtual E_ENVIRONMENT_TRIGGER_TYPE EventType() const = 0;
    /// Tells one sight from another of its kind.
    virtual ObjectId InstanceId() const = 0;
};

/// Happens when the ship sails into its sphere, and then marks itself on the maps.
class EnvironmentTrigger : public Component, public ITriggerableEvent {
    REFLECTED(EnvironmentTrigger);

public:
    /// Seconds until it can happen again.
    float ResetTimer = 1;
    bool MapIconsEnabled = false;

    E_ENVIRONMENT_TRIGGER_TYPE EventType() const override { return E_ENVIRONMENT_TRIGGER_TYPE::NONE; }
    ObjectId InstanceId() const override { return Component::InstanceId(); }
    void EnableMapIcons();

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnCreate() override;
    virtual void OnTriggerActivated() = 0;

private:
    Ref<SphereCollider> SphereColComp;
};

/// A flock that crosses the screen.
class EnvironmentTrigger_Birds : public EnvironmentTrigger {
    REFLECTED(EnvironmentTrigger_Birds);

public:
    float DistanceFromCamera = 1.5f;
    E_POOL_VFX BirdVFX = E_POOL_VFX::SEAGULL_MISSION;
    E_GAME_SFX BirdSFX = E_GAME_SFX::SEA_GULLS;
    float SpawnRadius = 3;

    E_ENVIRONMENT_TRIGGER_TYPE EventType() const override { return E_ENVIRONMENT_TRIGGER_TYPE::BIRDS; }

protected:
    void OnFirstFrame() override;
    void OnTriggerActivated() override;
};

/// A whale that comes up, and hurts whatever rams it.
class EnvironmentTrigger_Whale : public EnvironmentTrigger {
    REFLECTED(EnvironmentTrigger_Whale);

public:
    E_ENVIRONMENT_TRIGGER_TYPE EventType() const override { return E_ENVIRONMENT_TRIGGER_TYPE::WHALE; }

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnCreate() override;
    void OnTriggerActivated() override;

private:
    Ref<WhaleController> WhaleAnimController;
};

/// The flock of a harbour, which leaves no mark on the maps.
class BirdFlockTriggerVolume : public Component, public ITriggerableEvent {
    REFLECTED(BirdFlockTriggerVolume);

public:
    float ResetTimer = 1;
    float DistanceFromCamera = 1.5f;
    E_POOL_VFX BirdVFX = E_POOL_VFX::RAVEN_SHOP;
    E_GAME_SFX BirdSFX = E_GAME_SFX::RAVENDALE_CROWS;
    float SpawnRadius = 3;

    E_ENVIRONMENT_TRIGGER_TYPE EventType() const override { return E_ENVIRONMENT_TRIGGER_TYPE::BIRDS; }
    ObjectId InstanceId() const override { return Component::InstanceId(); }

    void OnTriggerEnter(Collider& other) override;

protected:
    void OnFirstFrame() override;

private:
    Ref<SphereCollider> SphereColComp;
};

} // namespace skerrow
