#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/core/data/Ranges.h"

namespace skerrow {

class AIBehavior_Attack;
class BrinkoAIEntity;
class ClipMachine;
class IBrinkoAI;

/// Ties a unit's clip machine to the game: it stands still while the game is paused, shows whether the unit moves,
/// plays "Dead" when it dies, and gives the clips their events: melee strikes and the unit's sounds.
class BrinkoAnimator : public Component {
    REFLECTED(BrinkoAnimator);

public:
    IntRange DamageRange{50, 75};
    float AttackDistance = 1;
    float AttackRadius = 1;
    std::vector<AudioClip> AnimationStartClips;
    std::vector<AudioClip> AttackClips;
    AudioClip DeathSound;
    float DeathSoundVolume = 1;
    Ref<SceneObject> TransComp;
    Ref<IBrinkoAI> Owner;
    Ref<ClipMachine> AnimatorComp;
    Event<> OnMeleeAttack;

    /// How long the unit stays still after an attack state ends.
    float StopMovementDuration() const { return StopDuration; }

    // Events of the clips.
    void MeleeHit();
    void MeleeHitAOE();
    void OnAnimationStarted();
    void PlayDeathSound();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    virtual void OnOwnerKilled();

private:
    void ProcessMeleeAttack(Vec3 centre, float radius);
    /// A random one of the clips, when the unit is on screen.
    void PlayOneOf(const std::vector<AudioClip>& clips) const;
    void HitDamageable(Collider& collider, Vec3 centre);
    void BreakDestructable(Collider& collider, Vec3 centre);

    float StopDuration = 2;
    std::vector<ObjectId> HitEnts;
};

/// A lava monster that raises tentacles around itself: two whips, then a monster, and so on.
class BrinkoAnimator_LavaMonster : public BrinkoAnimator {
    REFLECTED(BrinkoAnimator_LavaMonster);

public:
    FloatRange SummonRange{1, 4};
    Ref<BrinkoAIEntity> TentacleWhipPrefab;
    Ref<BrinkoAIEntity> TentacleMonsterPrefab;
    std::vector<AudioClip> SummonClips;
    int NumSummoned = 0;

    void Summon();
    void OnAggroed() { NumSummoned = 0; }

protected:
    void OnDisable() override { NumSummoned = 0; }
};

/// A tentacle that throws its unit's shot from its clip.
class BrinkoAnimator_LavaTentacle : public BrinkoAnimator {
    REFLECTED(BrinkoAnimator_LavaTentacle);

public:
    Ref<AIBehavior_Attack> ProjectileBehavior;

    void SpawnProjectile();
};

} // namespace skerrow
