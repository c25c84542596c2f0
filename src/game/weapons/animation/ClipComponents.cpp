/*
 * Links clips to sounds, particles and widget layout. The sound and chain components act when
 * called, while the widget one rewrites its widget's layout on enabling and at each late update,
 * so that a clip need only animate plain numbers. The chain's references are used unchecked and
 * must be set before its methods are called.
 */
#include "game/weapons/animation/ClipComponents.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Panel.h"
#include "game/core/helpers/AnimationExtensions.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {

REFLECT(AnimationEvent_PlaySFX, Component, FIELDS(SFX), OPERATIONS(PlaySFX));
REFLECT(CardChainAnimController, Component, FIELDS(AnimationComponent, KeyGo, ParticleSystemComponent, SFX, AnimName),
        OPERATIONS(ResetAnimation, PlayEffects));
REFLECT(BrinkoAnimatedWidget, Component, FIELDS(width, height, anchor));

void AnimationEvent_PlaySFX::PlaySFX() {
    if (auto* source = Self().Get<AudioSource>())
        source->Play();
    else
        PlaySoundEffect(SFX);
}

void CardChainAnimController::ResetAnimation() {
    // Keeps the clip from starting by itself when the card is next activated; it waits for
    // PlayAnimation.
    AnimationComponent->PlayOnActivate = false;
    AnimationExtensions::ResetAnimation(*AnimationComponent);
    KeyGo->SetActive(false);
}

float CardChainAnimController::GetAnimationTime() const {
    // Adds the two lengths: a clip of 1.5 seconds and particles of 2 give 3.5.
    return AnimationExtensions::GetAnimationTime(AnimationComponent.Get(), AnimName) +
           ParticleSystemComponent->Duration;
}

bool CardChainAnimController::PlayAnimation() {
    return AnimationExtensions::PlayAnimation(*AnimationComponent, AnimName);
}

void CardChainAnimController::PlayEffects() {
    ParticleSystemComponent->Play();
    PlayDedicatedSound(SFX);
}

void BrinkoAnimatedWidget::OnEnable() {
    AnimatedWidget = Self().Require<Widget>();
    AnimatedWidget->AnchorTo = AnimatedWidget->ParentPanel();
    OnWidgetUpdated();
}

void BrinkoAnimatedWidget::OnWidgetUpdated() {
    const Vec2 size{Round(width), Round(height)};
    // For a point at 0 across and a width of 100, the widget's middle goes 50 past the panel's
    // edge, so the two edges meet; at 1 it is -50, and at 0.5 it is 0.
    const Vec2 point = PivotFraction(anchor);
    // The widget's own pivot comes to lie on the same point of the panel.
    const Vec2 toMiddle = (Vec2(0.5f) - point) * size;
    AnimatedWidget->Pivot = anchor;
    AnimatedWidget->Anchor = {{.Middle = AnchorPoint{point.x, toMiddle.x}},
                              {.Middle = AnchorPoint{point.y, toMiddle.y}}};
    AnimatedWidget->Size = size;
}

} // namespace skerrow
