#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "game/core/data/Ranges.h"
#include "game/core/data/TimedActions.h"
#include "game/core/pools/PoolIds.h"

namespace skerrow {

class Body;

/// A pooled wake. The emitters below it with "trail" in their names throw their foam wider as the hull speeds up.
class WakeController : public Component {
    REFLECTED(WakeController);

public:
    /// The trails' speed multiplier at rest, and at MaxLerpSpeed or more.
    FloatRange LowSpeed{0.5f, 0.75f};
    FloatRange HighSpeed{1, 2};
    float MaxLerpSpeed = 1.25f;
    float TimeBetweenTicks = 0.5f;

    void PlayParticle(VelocitySource velocityMode);
    void StopParticle();
    void OnAggroed();
    void RemoveParticleEvent();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateTrails();
    void SetVelocityMode(VelocitySource velocityMode);
    void SetRibbonsEmitting(bool emitting);

    TimedAction ParticleEvent;
    Ref<Body> RB;
    std::vector<Ref<ParticleEmitter>> Trails;
};

/// Gives its unit a wake from the pool for as long as the unit fights.
class WakeSpawner : public Component {
    REFLECTED(WakeSpawner);

public:
    E_POOL_WAKE WakeToSpawn = E_POOL_WAKE::NONE;
    /// Lines the wake up with the unit; otherwise with the world.
    bool UseLocalRotation = true;
    bool AutoSpawn = false;
    Ref<WakeController> WakeControllerComp;

    void SpawnWake();
    void StashWake();

protected:
    void OnEnable() override;

private:
    void OnAggroed() { SpawnWake(); }
    void OnUnaggroed() { StashWake(); }
    void OnOwnerKilled() { StashWake(); }
};

} // namespace skerrow
