#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Component.h"
#include "game/services/audio/SoundIds.h"

namespace skerrow {

class ClipPlayer;
class ParticleEmitter;

/// Whether a card is the one that its carousel has centred.
ENUM(E_ANIM_STATE, NONE = -1, IDLE, SELECTED);

/// The 3D body of a card, pooled by rarity: its frame, glow, particles, clips and sound.
class CardEffects : public Component {
    REFLECTED(CardEffects);

public:
    /// When any card body last started its sound.
    static inline double LastPlayTime = Resettable(LastPlayTime, -1.0);

    static constexpr Vec2 ColliderSize{180, 280};
    static constexpr Vec2 ColliderOffset{0, -50};

    /// Where the name stands on this body.
    Ref<SceneObject> NameTextTransform;
    /// The dark overlay of an item that the player lacks.
    Ref<SceneObject> CoverGo;
    E_DEDICATED_GAME_SFX GameSFX = E_DEDICATED_GAME_SFX::NONE;
    float Delay = 0.25f;
    float FadeTime = 1;
    /// The least seconds between two card sounds, across all cards.
    float PlayTimeDelay = 5;

    Vec3 NameTextPosition() const;
    bool DarkOverlayEnabled() const { return CoverGo && CoverGo->IsActive(); }

    void ShowDarkOverlay();
    void HideDarkOverlay();
    void SetupParticles(E_ANIM_STATE state);
    void StopParticles();
    void PlayAnimation(E_ANIM_STATE state);
    void PlayAudio();
    void StopAudio();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    std::vector<Ref<ParticleEmitter>> Particles;
    Ref<ClipPlayer> AnimationComponent;
};

} // namespace skerrow
