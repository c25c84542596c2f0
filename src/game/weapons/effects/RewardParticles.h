#pragma once

#include "engine/scene/Component.h"
#include "game/core/data/TimedActions.h"

namespace skerrow {

class ParticleEmitter;

/// The shower of coins, gems, goods or dabloons that the interface plays for a reward.
class CurrencyParticle : public Component {
    REFLECTED(CurrencyParticle);

public:
    static constexpr int MAX_RATE_OVER_TIME = 20;
    /// The tilt towards the viewer at which a shower plays over a screen.
    static constexpr float ShowerPitch = 15;

    ParticleEmitter& ParticleSystemComp() const;

    /// Sets how many pieces the shower shows.
    void SetEmissionRateOverTime(int rateOverTime);
    void Play();
    /// Plays the shower once over a point of a screen, in its layer, and puts it back in its pool afterwards.
    void PlayOver(const SceneObject& place, float lifetime);
};

/// A burst of pickups that spring up and bounce on the first child, and are then drawn into the player's ship.
class ParticleAttractor : public Component {
    REFLECTED(ParticleAttractor);

public:
    /// The pull, as a multiple of the ship's own speed.
    float Speed = 1;
    /// Raised for each pickup that reaches the ship. Listeners last for one burst.
    Event<> OnCollectedEvent;

    void Init(int amountToSpawn);

    void OnParticleHit(SceneObject& other) override;
    void OnParticleTrigger() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ParticleEmitter& ParticleSystemComponent() const;
    void SetCollecting(bool collecting);

    bool CanCollect = false;
    TimedAction PullEvent;
};

} // namespace skerrow
