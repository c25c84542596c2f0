#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/services/audio/SoundIds.h"

// The way into the final fight: a trigger that readies the sea and carries the ship to the arena, and one in the
// arena that shows the boss rising before the ship is handed back.
namespace skerrow {

class BrinkoGrid;
class ClipMachine;
class FinalBossSummonParticle;
class ParticleEmitter;
class PositionTween;
class RotationTween;

/// A trigger that acts once, at the player's first entry. It waits, inactive, until its chapter wakes it.
class BrinkoCinematic : public Component {
    REFLECTED(BrinkoCinematic);

public:
    Ref<ClipMachine> AnimatorComp;
    Event<> OnPlayerEnteredTriggeredEvent;
    bool HasBeenTriggered = false;

    /// For the chapter's listener: it comes into play, free of its parent.
    void GameEvent_OnMissionInitialized();
    void OnTriggerEnter(Collider& other) override;

protected:
    /// Whether this entry spends the trigger.
    virtual bool AcceptsEntry() const { return true; }
    virtual void OnPlayerEnteredTrigger() = 0;
};

/// Entered with the trident fitted, it brings the final weather and, a while later, carries the ship and the ships
/// about it to the arena.
class FinalBossCinematicPreparationTrigger : public BrinkoCinematic {
    REFLECTED(FinalBossCinematicPreparationTrigger);

public:
    static constexpr std::string_view TridentId = "trident";
    static constexpr float IntroLead = 2;
    static constexpr float BringAlongDistance = 30;
    static constexpr float SpareCircleRadius = 1;

    Ref<SceneObject> TeleportTransform;
    float TeleportDelay = 15;
    /// Where the ships brought along are placed.
    Ref<BrinkoGrid> TeleportAIGrid;
    AudioClip IntroClip;

    void PlayIntroClip();
    void TeleportPlayerToPosition();

protected:
    /// An entry without the trident leaves the trigger for a later one.
    bool AcceptsEntry() const override;
    void OnPlayerEnteredTrigger() override;
};

/// One step of the sequence: a clip of the animator, then a pause.
struct AnimationClipData {
    RECORD(AnimationClipData);

    /// The animator's state of that name plays.
    std::string Clip;
    float DelayToNextClip = 0;
    Event<> OnAnimationStarted;
    Event<> OnAnimationFinished;

    float Length(const ClipMachine* animator) const;
};

/// Takes the ship out of the player's hands, plays the boss's rising, and hands the ship back at its former speed.
class BrinkoCinematic_FinalBoss : public BrinkoCinematic {
    REFLECTED(BrinkoCinematic_FinalBoss);

public:
    static constexpr float CarrierLead = 4;
    static constexpr float PushBack = -5;
    static constexpr float CarriedDrag = 3;

    Event<> OnAnimationFinishedEvent;
    std::vector<AnimationClipData> AnimationClips;
    Ref<ParticleEmitter> BossRiseParticles;
    AudioClip BossIntroClip;
    E_GAME_SFX BridgeLandSFX = E_GAME_SFX::WHALE_BREACH_END_SPLASH;
    Ref<PositionTween> ShipMover;
    Ref<RotationTween> ShipTweenRotation;
    Ref<PositionTween> CameraComp;

    /// Seconds that the whole sequence takes.
    float SequenceLength() const;

    // Events of the clips.
    void AnimEvent_PlayBridgeLandSFX();
    void AnimEvent_PlayWavesBossRising();
    void AnimEvent_TweenCamera();

    void FakePushBackPlayer();
    void EndPlayerAnimation(float speed);

protected:
    void OnEnable() override;
    void OnPlayerEnteredTrigger() override;

private:
    Routine ActivationCoroutine();
    Routine PreparePlayerAnimation();
    Routine PlayAllAnimationClips();
    void ToggleUnitBars(bool shown);
};

/// The boss of the sequence, whose clip calls up the summoning light.
class BrinkoAnimator_FinalBossCinematic : public Component {
    REFLECTED(BrinkoAnimator_FinalBossCinematic);

public:
    Ref<FinalBossSummonParticle> SummonParticle;

    void PlaySummonEffects();
};

} // namespace skerrow
