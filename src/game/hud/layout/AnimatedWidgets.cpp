/*
 * Gives animation clips plain numbers and an operation to drive, and passes them on to sprites,
 * progress bars and particles.
 */
#include "game/hud/layout/AnimatedWidgets.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Bars.h"

namespace skerrow {

REFLECT(TweenDelay, Tween);
REFLECT(AnimatedFill, Component, FIELDS(FillAmount));
REFLECT(AnimatedProgressBar, Component, FIELDS(FillAmount));
REFLECT(AnimPlayParticle, Component, FIELDS(ParticleToPlay), OPERATIONS(PlayParticle));
REFLECT(TextMeshBlocker, Component);
REFLECT(TextMeshEnabler, Component);

void AnimatedFill::OnCreate() {
    SpriteComponent = Self().Get<Sprite>();
}

void AnimatedFill::OnUpdate() {
    // Copied on each update, as a clip changes only the number. An object without a sprite is left
    // alone, whereas AnimatedProgressBar requires its bar.
    if (SpriteComponent)
        SpriteComponent->Fill = FillAmount;
}

void AnimatedProgressBar::OnUpdate() {
    Self().Require<ProgressBar>().SetValue(FillAmount);
}

void AnimPlayParticle::PlayParticle() {
    if (ParticleToPlay)
        ParticleToPlay->Play();
}

} // namespace skerrow
