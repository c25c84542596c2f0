#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

// Small components that each drive one particle effect.
namespace skerrow {

class IDamageable;
class ParticleEmitter;

/// Holds the effect on its object still while the game is paused.
class ToggleParticlePlayPause : public Component {
    REFLECTED(ToggleParticlePlayPause);

public:
    Ref<ParticleEmitter> ParticleSystemComp;

protected:
    void OnCreate() override;

private:
    void OnPauseToggled(bool paused, int yieldToId);
};

/// The flash and sound with which the final boss summons.
class FinalBossSummonParticle : public Component {
    REFLECTED(FinalBossSummonParticle);

public:
    Ref<ParticleEmitter> SummonParticle;
    AudioClip SummonClip;

    void Play();
};

/// The cloud of the lightning storm, which rains while the storm lasts.
class StormCloudController : public Component {
    REFLECTED(StormCloudController);

public:
    Ref<ParticleEmitter> RainParticle;
    Ref<ParticleEmitter> CloudParticle;
    /// The cloud's speed multiplier while the storm gathers, and once it has ended.
    float IncomingModififer = 1;
    float OutgoingModififer = 1;

    void SetCloudVelocityMultiplier(float modifier);
    void PlayParticle();
    void StopParticle();
};

/// Stops a pooled effect after a time and returns it once its last particle has ended. It serves one use.
class ParticleDestroyOnFinish : public Component {
    REFLECTED(ParticleDestroyOnFinish);

public:
    Ref<ParticleEmitter> ParticleSystemComponent;

    void SetTime(float time);

protected:
    void OnCreate() override;

private:
    Routine Finish(float time);
};

/// Spreads an effect over the hull of the unit that it is a child of.
class ScaleToEntityColliderSize : public Component {
    REFLECTED(ScaleToEntityColliderSize);

public:
    Ref<ParticleEmitter> ParticleComp;
    Ref<IDamageable> Entity;

protected:
    void OnEnable() override;
};

/// Makes the effect on its object notice the surface of the sea.
class UpdateParticleTrigger : public Component {
    REFLECTED(UpdateParticleTrigger);

public:
    Ref<ParticleEmitter> ParticleSystemComponent;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace skerrow
