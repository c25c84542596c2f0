#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"
#include "game/services/audio/SoundIds.h"

// Small components that clips drive, or that drive a clip.
namespace skerrow {

class ClipPlayer;
class ParticleEmitter;
class Widget;

/// Lets a clip's event make a sound: that of the audio source beside it, or else SFX.
class AnimationEvent_PlaySFX : public Component {
    REFLECTED(AnimationEvent_PlaySFX);

public:
    E_GAME_SFX SFX = E_GAME_SFX::NONE;

    void PlaySFX();
};

/// The chain on a locked card, and the key that breaks it.
class CardChainAnimController : public Component {
    REFLECTED(CardChainAnimController);

public:
    Ref<ClipPlayer> AnimationComponent;
    Ref<SceneObject> KeyGo;
    Ref<ParticleEmitter> ParticleSystemComponent;
    E_DEDICATED_GAME_SFX SFX = E_DEDICATED_GAME_SFX::NONE;
    std::string AnimName = "death";

    void ResetAnimation();
    /// The clip and the particles that follow it, in seconds.
    float GetAnimationTime() const;
    /// False when there is no such clip.
    bool PlayAnimation();
    void PlayEffects();
};

/// Gives the widget beside it a size that clips can animate, and pins it to one point of its panel.
class BrinkoAnimatedWidget : public Component {
    REFLECTED(BrinkoAnimatedWidget);

public:
    float width = 1;
    float height = 1;
    WidgetPivot anchor = WidgetPivot::Center;

protected:
    void OnEnable() override;
    void OnLateUpdate() override { OnWidgetUpdated(); }
    virtual void OnWidgetUpdated();

private:
    Ref<Widget> AnimatedWidget;
};

} // namespace skerrow
