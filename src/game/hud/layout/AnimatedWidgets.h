#pragma once

#include "engine/animation/Tween.h"

namespace skerrow {

class ParticleEmitter;
class Sprite;

/// Only runs for its duration, so that what is wired to its end happens after that delay.
class TweenDelay : public Tween {
    REFLECTED(TweenDelay);
};

/// Lets a clip fill the sprite on its object.
class AnimatedFill : public Component {
    REFLECTED(AnimatedFill);

public:
    float FillAmount = 0;
    /// The sprite on this object, taken when it is made.
    Ref<Sprite> SpriteComponent;

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Lets a clip move the progress bar on its object.
class AnimatedProgressBar : public Component {
    REFLECTED(AnimatedProgressBar);

public:
    float FillAmount = 0;

protected:
    void OnUpdate() override;
};

/// Lets a clip's event play an effect.
class AnimPlayParticle : public Component {
    REFLECTED(AnimPlayParticle);

public:
    Ref<ParticleEmitter> ParticleToPlay;

    void PlayParticle();
};

// These two only mark objects of a screen.

class TextMeshBlocker : public Component {
    REFLECTED(TextMeshBlocker);
};

class TextMeshEnabler : public Component {
    REFLECTED(TextMeshEnabler);
};

} // namespace skerrow
